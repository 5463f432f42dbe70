#pragma once

#include "accounts/platforms/IAuthPlatform.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The silent sign-in by the device's identifier, signed with the key that the back end shares.
class AuthPlatformDeviceId : public IAuthPlatform {
public:
    static constexpr std::int64_t Lifetime = 86400;

    void SignUp(AuthParams authParams, SessionCallback callback) override;
    void SignIn(AuthParams authParams, SessionCallback callback) override;
    void Append(AuthParams authParams, ResultCallback callback) override;
    bool SendsAppend() const override { return false; }

    // The device sign-in key of the configured back-end environment.
    static std::string Secret();

    // Base64 of the SHA-256 of "exp=..rnd=..sub=.." and the key.
    static std::string Signature(int exp, std::string_view rnd, std::string_view sub, std::string_view key);

    // Fills "rnd", "exp" (now plus a day) and the signature for `DeviceId`.
    static void Sign(AuthParams& authParams, std::int64_t unixNow, std::string_view key);

private:
    static void Send(AuthParams authParams, SessionCallback callback);
};

} // namespace qv
