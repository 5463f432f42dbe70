/*
 * Sends Apple credentials to the back end through the HTTP wrapper, moving the callback along.
 * Signing in and signing up use the same request; a sign-up also carries a pending friend
 * invitation, while a sign-in leaves that invitation alone.
 */
#include "accounts/platforms/AuthPlatformApple.h"

#include "accounts/platforms/InviteLink.h"
#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"

namespace qv {

void AuthPlatformApple::SignUp(AuthParams p, SessionCallback callback) {
    p.AuthType = AuthType::apple;
    AttachInvitation(p);
    Managers::Instance()->Http()->SignUpApple(std::move(p), std::move(callback));
}

void AuthPlatformApple::SignIn(AuthParams p, SessionCallback callback) {
    p.AuthType = AuthType::apple;
    Managers::Instance()->Http()->SignUpApple(std::move(p), std::move(callback));
}

void AuthPlatformApple::Append(AuthParams p, ResultCallback callback) {
    Managers::Instance()->Http()->AppendApple(std::move(p), std::move(callback));
}

} // namespace qv
