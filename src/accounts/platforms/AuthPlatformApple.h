/*
 * Takes the parameters by value, so that each call can amend its own copy before it is sent.
 */
#pragma once

#include "accounts/platforms/IAuthPlatform.h"

namespace qv {

// Sign in with Apple.
class AuthPlatformApple : public IAuthPlatform {
public:
    void SignUp(AuthParams authParams, SessionCallback callback) override;
    void SignIn(AuthParams authParams, SessionCallback callback) override;
    void Append(AuthParams authParams, ResultCallback callback) override;
};

} // namespace qv
