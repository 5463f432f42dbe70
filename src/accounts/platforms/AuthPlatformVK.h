#pragma once

#include "accounts/platforms/IAuthPlatform.h"

namespace qv {

// VK: a returning user signs in through the sign-up call too.
class AuthPlatformVK : public IAuthPlatform {
public:
    void SignUp(AuthParams authParams, SessionCallback callback) override;
    void SignIn(AuthParams authParams, SessionCallback callback) override;
    void Append(AuthParams authParams, ResultCallback callback) override;
};

} // namespace qv
