#pragma once

#include "platform/native/SignInResult.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv::platform {

// What the providers have in common. Callbacks run on a later frame.
class SignInProvider {
public:
    using Callback = std::function<void(const SignInResult&)>;

    virtual ~SignInProvider() = default;

    virtual void SignIn(Callback callback) = 0;
    virtual void SignOut() = 0;

    // None while nobody is signed in.
    virtual std::optional<SignInAccount> CurrentAccount() const = 0;
};

class AppleSignIn : public SignInProvider {
public:
    enum class CredentialState { Revoked, Authorized, NotFound };
    struct Credential {
        CredentialState State = CredentialState::NotFound;
        std::string Error;
    };

    static std::unique_ptr<AppleSignIn> CreateDefault();

    virtual void GetCredentialState(const std::string& userId, std::function<void(const Credential&)> callback) = 0;
};

class GoogleSignIn : public SignInProvider {
public:
    struct Options {
        std::string WebClientId;
        bool RequestIdToken = false;
        bool RequestEmail = false;
        bool UseGameSignIn = false;
    };

    static std::unique_ptr<GoogleSignIn> CreateDefault();

    // A sign-in fails without it.
    std::optional<Options> Configuration;
};

class FacebookSignIn : public SignInProvider {
public:
    struct LimitedLoginOptions {
        bool TrackingEnabled = false;
        std::string Nonce;
    };

    static std::unique_ptr<FacebookSignIn> CreateDefault();

    // A sign-in fails until this has completed.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;

    // What the next sign-in asks for, and its form on iOS.
    std::vector<std::string> Permissions;
    std::optional<LimitedLoginOptions> LimitedLogin;
};

} // namespace qv::platform
