/*
 * Sends Facebook credentials to the back end; sign-up and sign-in go through the same request.
 * SignUp sets the type and attaches a pending invitation, while SignIn and Append pass the
 * caller's parameters on unchanged.
 */
#include "accounts/platforms/AuthPlatformFB.h"

#include "accounts/platforms/InviteLink.h"
#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"

namespace qv {

void AuthPlatformFB::SignUp(AuthParams p, SessionCallback callback) {
    p.AuthType = AuthType::fb;
    AttachInvitation(p);
    Managers::Instance()->Http()->SignUpFB(std::move(p), std::move(callback));
}

void AuthPlatformFB::SignIn(AuthParams p, SessionCallback callback) {
    Managers::Instance()->Http()->SignUpFB(std::move(p), std::move(callback));
}

void AuthPlatformFB::Append(AuthParams p, ResultCallback callback) {
    Managers::Instance()->Http()->AppendFB(std::move(p), std::move(callback));
}

} // namespace qv
