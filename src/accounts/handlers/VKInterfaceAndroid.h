#pragma once

#include <string>

namespace qv {

// The calls into the VK SDK's bridge.
class VKInterfaceAndroid {
public:
    // With the build's VK application id.
    static void Init();
    static bool IsLoggedIn();
    static std::string GetAccessToken();
    static void SignIn();
    static void SignOut();
};

} // namespace qv
