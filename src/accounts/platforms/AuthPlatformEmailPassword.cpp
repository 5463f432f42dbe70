/*
 * Stamps the e-mail and password type on the parameters and sends them, with separate back-end
 * calls for signing up and signing in. Linking does nothing, which SendsAppend tells callers
 * beforehand.
 */
#include "accounts/platforms/AuthPlatformEmailPassword.h"

#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"

namespace qv {

void AuthPlatformEmailPassword::SignUp(AuthParams p, SessionCallback callback) {
    p.AuthType = AuthType::ep;
    Managers::Instance()->Http()->SignUp(std::move(p), std::move(callback));
}

void AuthPlatformEmailPassword::SignIn(AuthParams p, SessionCallback callback) {
    p.AuthType = AuthType::ep;
    Managers::Instance()->Http()->SignIn(std::move(p), std::move(callback));
}

void AuthPlatformEmailPassword::Append(AuthParams, ResultCallback) {}

} // namespace qv
