/*
 * Sends Google credentials through three separate back-end calls. SignUp sets the type and takes a
 * pending invitation with it; SignIn and Append pass the parameters on as they came, so the
 * caller's AuthType stands.
 */
#include "accounts/platforms/AuthPlatformGoogle.h"

#include "accounts/platforms/InviteLink.h"
#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"

namespace qv {

void AuthPlatformGoogle::SignUp(AuthParams p, SessionCallback callback) {
    p.AuthType = AuthType::google;
    AttachInvitation(p);
    Managers::Instance()->Http()->SignUpGoogle(std::move(p), std::move(callback));
}

void AuthPlatformGoogle::SignIn(AuthParams p, SessionCallback callback) {
    Managers::Instance()->Http()->SignInGoogle(std::move(p), std::move(callback));
}

void AuthPlatformGoogle::Append(AuthParams p, ResultCallback callback) {
    Managers::Instance()->Http()->AppendGoogle(std::move(p), std::move(callback));
}

} // namespace qv
