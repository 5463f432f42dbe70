#pragma once

#include "core/managers/Manager.h"
#include "platform/native/SignInResult.h"

#include <functional>
#include <optional>

namespace qv {

// The bridge to Facebook: starts its SDK and runs logins with the game's read permissions.
class FacebookManager : public Manager {
public:
    // Success, and the SDK's answer (none when it gave none).
    using LoginCallback = std::function<void(bool, const std::optional<platform::SignInResult>&)>;

    FacebookManager() : Manager("Facebook Manager Init") {}

    // Phones of the other kind take the limited login with the build's nonce.
    bool RunsOnIOS = false;

    bool IsInitialized() const;
    bool IsLoggedIn() const;

    // An answer goes to the latest callback.
    void LogIn(LoginCallback loginResult);
    void LogOut();

protected:
    void OnInit(const ManagerArgs& args) override;

private:
    void OnLogIn(const platform::SignInResult& result);

    LoginCallback _loginResult;
};

} // namespace qv
