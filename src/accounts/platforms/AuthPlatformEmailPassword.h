/*
 * Declares a provider that cannot be linked to a signed-in profile: SendsAppend is false, so
 * callers must not wait for Append's callback.
 */
#pragma once

#include "accounts/platforms/IAuthPlatform.h"

namespace qv {

// E-mail and password.
class AuthPlatformEmailPassword : public IAuthPlatform {
public:
    void SignUp(AuthParams authParams, SessionCallback callback) override;
    void SignIn(AuthParams authParams, SessionCallback callback) override;
    void Append(AuthParams authParams, ResultCallback callback) override;
    bool SendsAppend() const override { return false; }
};

} // namespace qv
