/*
 * Signs the device's identifier with the configured key and sends it as a sign-in. SignUp and
 * SignIn both end in Send, which signs at the moment of sending; they differ in that SignIn reads
 * the identifier from the device, while SignUp expects the caller to have filled it in.
 */
#include "accounts/platforms/AuthPlatformDeviceId.h"

#include "accounts/SimpleSHA.h"
#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/text/StringExtended.h"
#include "platform/Engine.h"
#include "platform/data/Encoding.h"
#include "platform/native/DeviceIdentity.h"
#include "platform/time/Clock.h"

namespace qv {

using namespace platform;

namespace {

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(Service<Clock>().UtcNow().time_since_epoch()).count();
}

} // namespace

std::string AuthPlatformDeviceId::Secret() {
    const GameSettings* settings = Managers::Instance()->Settings();
    return settings ? settings->DeviceSignInKey() : std::string();
}

std::string AuthPlatformDeviceId::Signature(int exp, std::string_view rnd, std::string_view sub, std::string_view key) {
    // The parts join without separators: 5, "ab", "c" and the key "k" give "exp=5rnd=absub=ck".
    // The back end has to arrive at the same text, so order and labels are fixed.
    std::string text = "exp=" + std::to_string(exp);
    text.append("rnd=").append(rnd).append("sub=").append(sub).append(key);
    return Base64Encode(SimpleSHA::GetSha256(text));
}

void AuthPlatformDeviceId::Sign(AuthParams& p, std::int64_t unixNow, std::string_view key) {
    p.RandomString = StringExtended::RandomString(10);
    p.ExpiredAt = static_cast<int>(unixNow + Lifetime);
    // Comes last, because it covers the expiry and random text set above, and the DeviceId, which
    // must be set before the call. At unixNow 1000 the expiry is 87400.
    p.Confirmation = Signature(p.ExpiredAt, p.RandomString, p.DeviceId, key);
}

void AuthPlatformDeviceId::Send(AuthParams p, SessionCallback callback) {
    Sign(p, UnixNow(), Secret());
    Managers::Instance()->Http()->SignInDeviceId(std::move(p), std::move(callback));
}

// The device's identifier stays out of the log: with the shared key it signs in by itself.
void AuthPlatformDeviceId::SignUp(AuthParams p, SessionCallback callback) {
    QDebug::Log("sign up. device id");
    Send(std::move(p), std::move(callback));
}

void AuthPlatformDeviceId::SignIn(AuthParams p, SessionCallback callback) {
    QDebug::Log("sign in. device id");
    p.DeviceId = Service<DeviceIdentity>().UniqueId();
    Send(std::move(p), std::move(callback));
}

void AuthPlatformDeviceId::Append(AuthParams, ResultCallback) {}

} // namespace qv
