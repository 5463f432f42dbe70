#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qv::platform {

// The VK SDK answers through named messages, on a later frame: "initialized", "auth_pass" (the access token and the
// e-mail address, separated by a comma), "auth_error" and "get_owner_info".
class VkBridge {
public:
    using MessageHandler = std::function<void(const std::string& message, const std::string& data)>;

    static std::unique_ptr<VkBridge> CreateDefault();
    virtual ~VkBridge() = default;

    virtual void RegisterMessageHandler(MessageHandler handler) = 0;
    virtual void Initialize(int applicationId) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;
    virtual void LogIn() = 0;
    virtual void LogOut() = 0;
};

} // namespace qv::platform
