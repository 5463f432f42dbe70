/*
 * Passes a provider's credential to the accounts manager, unless a sign-in is already under way.
 * SignUp and Append both ask Admit first; once it lets a request through, the overlay is left as
 * it is, so hiding it falls to whoever deals with the outcome.
 */
#include "accounts/handlers/SignInHandler.h"

#include "accounts/AuthManager.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "platform/Engine.h"
#include "platform/native/DeviceIdentity.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

void SignInHandler::ShowBlock() {
    if (Block)
        Block->SetActive(true);
}

void SignInHandler::HideBlock() {
    if (Block)
        Block->SetActive(false);
}

void SignInHandler::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("HideBlock", &SignInHandler::HideBlock);
}

bool SignInHandler::Admit() {
    if (!Managers::Instance()->Auth()->IsBusy())
        return true;
    QDebug::Log("A sign-in is under way; this one is not sent");
    // No answer will come for a request that is not sent, so the overlay must not wait for one.
    HideBlock();
    return false;
}

bool SignInHandler::SignUp(const AuthParams& params) {
    if (!Admit())
        return false;
    Managers::Instance()->Auth()->SignUp(params);
    return true;
}

bool SignInHandler::Append(const AuthParams& params) {
    if (!Admit())
        return false;
    Managers::Instance()->Auth()->Append(params);
    return true;
}

std::string SignInHandler::DeviceId() {
    return Service<DeviceIdentity>().UniqueId();
}

} // namespace qv
