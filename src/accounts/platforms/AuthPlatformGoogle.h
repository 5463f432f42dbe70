/*
 * Holds no fields: what a request needs travels in its own copy of the parameters and in the
 * callback.
 */
#pragma once

#include "accounts/platforms/IAuthPlatform.h"

namespace qv {

// Google Sign-In.
class AuthPlatformGoogle : public IAuthPlatform {
public:
    void SignUp(AuthParams authParams, SessionCallback callback) override;
    void SignIn(AuthParams authParams, SessionCallback callback) override;
    void Append(AuthParams authParams, ResultCallback callback) override;
};

} // namespace qv
