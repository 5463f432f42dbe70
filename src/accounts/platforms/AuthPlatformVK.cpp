/*
 * Sends VK tokens to the back end. SignUp adds a pending invitation and the device's identifier;
 * SignIn uses the same call without either, and Append links through its own. The type is not set
 * here, so the caller must set it.
 */
#include "accounts/platforms/AuthPlatformVK.h"

#include "accounts/platforms/InviteLink.h"
#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "platform/Engine.h"
#include "platform/native/DeviceIdentity.h"

namespace qv {

void AuthPlatformVK::SignUp(AuthParams p, SessionCallback callback) {
    AttachInvitation(p);
    p.DeviceId = platform::Service<platform::DeviceIdentity>().UniqueId();
    Managers::Instance()->Http()->SignUpVK(std::move(p), std::move(callback));
}

void AuthPlatformVK::SignIn(AuthParams p, SessionCallback callback) {
    Managers::Instance()->Http()->SignUpVK(std::move(p), std::move(callback));
}

void AuthPlatformVK::Append(AuthParams p, ResultCallback callback) {
    Managers::Instance()->Http()->AppendVK(std::move(p), std::move(callback));
}

} // namespace qv
