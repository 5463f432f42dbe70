/*
 * Forwards the VK calls to the platform's bridge service, fetched anew on each call, so nothing is
 * kept here.
 */
#include "accounts/handlers/VKInterfaceAndroid.h"

#include "core/managers/Managers.h"
#include "core/settings/GameSettings.h"
#include "platform/Engine.h"
#include "platform/native/VkBridge.h"

namespace qv {

using platform::Service;
using platform::VkBridge;

void VKInterfaceAndroid::Init() {
    const GameSettings* settings = Managers::Instance()->Settings();
    // Without settings the bridge is still initialised, with 0 as the application id.
    Service<VkBridge>().Initialize(settings ? settings->VkAppId : 0);
}

bool VKInterfaceAndroid::IsLoggedIn() {
    return Service<VkBridge>().IsLoggedIn();
}

std::string VKInterfaceAndroid::GetAccessToken() {
    return Service<VkBridge>().AccessToken();
}

void VKInterfaceAndroid::SignIn() {
    Service<VkBridge>().LogIn();
}

void VKInterfaceAndroid::SignOut() {
    Service<VkBridge>().LogOut();
}

} // namespace qv
