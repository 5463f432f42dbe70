#pragma once

#include "accounts/handlers/VKInterfaceAndroid.h"

#include <string>

namespace qv {

// The VK SDK for the handlers; every call goes to the bridge.
class VKInterface {
public:
    static void Init() { VKInterfaceAndroid::Init(); }
    static bool IsLoggedIn() { return VKInterfaceAndroid::IsLoggedIn(); }
    static std::string GetAccessToken() { return VKInterfaceAndroid::GetAccessToken(); }
    static void SignIn() { VKInterfaceAndroid::SignIn(); }
    static void SignOut() { VKInterfaceAndroid::SignOut(); }
};

} // namespace qv
