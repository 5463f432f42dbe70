#pragma once

#include "platform/native/SignInProviders.h"
#include "platform/native/VkBridge.h"

#include <string>

namespace qv::platform {

// The desktop's stand-ins for the providers' SDKs. Each passes, on the next frame, with an identity of this install:
// an opaque token kept in a file of the data folder that only the user can read, one file per provider. The local
// back end takes that token as the provider's subject, so the same install signs in to the same account again.
class StoredIdentity {
public:
    StoredIdentity(std::string fileName, std::string what) : _fileName(std::move(fileName)), _what(std::move(what)) {}

    SignInAccount Account() const;

private:
    std::string _fileName;
    std::string _what;
};

class DesktopGoogleSignIn : public GoogleSignIn {
public:
    static constexpr const char* FileName = "signin-google";

    void SignIn(Callback callback) override;
    void SignOut() override { _account.reset(); }
    std::optional<SignInAccount> CurrentAccount() const override { return _account; }

private:
    StoredIdentity _identity{FileName, "The Google sign-in of this install"};
    std::optional<SignInAccount> _account;
};

class DesktopFacebookSignIn : public FacebookSignIn {
public:
    static constexpr const char* FileName = "signin-facebook";

    void Initialize(std::function<void()> done) override;
    bool IsInitialized() const override { return _initialized; }
    void SignIn(Callback callback) override;
    void SignOut() override { _account.reset(); }
    std::optional<SignInAccount> CurrentAccount() const override { return _account; }

private:
    StoredIdentity _identity{FileName, "The Facebook sign-in of this install"};
    std::optional<SignInAccount> _account;
    bool _initialized = false;
};

class DesktopVkBridge : public VkBridge {
public:
    static constexpr const char* FileName = "signin-vk";

    void RegisterMessageHandler(MessageHandler handler) override { _handler = std::move(handler); }
    void Initialize(int applicationId) override;
    bool IsLoggedIn() const override { return _loggedIn; }
    std::string AccessToken() const override;
    void LogIn() override;
    void LogOut() override { _loggedIn = false; }

private:
    void Tell(std::string message, std::string data);

    StoredIdentity _identity{FileName, "The VK sign-in of this install"};
    MessageHandler _handler;
    bool _loggedIn = false;
};

} // namespace qv::platform
