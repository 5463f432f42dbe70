#pragma once

#include "accounts/handlers/SignInHandler.h"
#include "platform/native/SignInProviders.h"

#include <string>

namespace qv {

// Sign in with Apple.
class HandleApple : public SignInHandler {
public:
    void LogIn();

    void OnLogin(const platform::SignInResult& result);
    void OnCredentialState(const platform::AppleSignIn::Credential& credential);
    void OnError(const std::string& error);

    void Auth(const std::string& idToken, const std::string& username);

    // The first word of the name through the nickname rule.
    static std::string ValidateNickname(const std::string& name);
};

} // namespace qv
