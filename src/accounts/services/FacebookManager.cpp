/*
 * Runs Facebook sign-in through the platform's `FacebookSignIn` service and turns its answer into
 * one success flag for the caller. `LogIn` stores the callback, sets up the shared service and
 * starts the sign-in; the answer comes back to `OnLogIn`, which judges it, logs it and calls the
 * stored callback. The signed-in state is read from the service on each request, so there is no
 * copy here that could go stale.
 */
#include "accounts/services/FacebookManager.h"

#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/settings/GameSettings.h"
#include "platform/Engine.h"
#include "platform/native/SignInProviders.h"

namespace qv {

using namespace platform;

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

bool FacebookManager::IsInitialized() const {
    return Service<FacebookSignIn>().IsInitialized();
}

bool FacebookManager::IsLoggedIn() const {
    return Service<FacebookSignIn>().CurrentAccount().has_value();
}

void FacebookManager::OnInit(const ManagerArgs&) {
    Service<FacebookSignIn>().Initialize([] {
        QDebug::Log(std::string("Facebook Manager OnInitialized. FB.IsLoggedIn: ") +
                    TrueFalse(Service<FacebookSignIn>().CurrentAccount().has_value()));
    });
}

void FacebookManager::LogIn(LoginCallback loginResult) {
    _loginResult = std::move(loginResult);
    auto& facebook = Service<FacebookSignIn>();
    facebook.Permissions = {"public_profile", "user_friends", "email"};
    if (RunsOnIOS) {
        QDebug::Log("Facebook Manager LogIn for IOS");
        const GameSettings* settings = Managers::Instance()->Settings();
        facebook.LimitedLogin =
            FacebookSignIn::LimitedLoginOptions{.TrackingEnabled = true, .Nonce = settings ? settings->FacebookNonce : ""};
    } else {
        QDebug::Log("Facebook Manager LogIn for ANDROID");
        // The options live in the shared service, so those of an earlier limited login would
        // otherwise still apply.
        facebook.LimitedLogin.reset();
    }
    // The answer may come after this manager is gone; the reference is tested so that it is then
    // dropped.
    facebook.SignIn([self = Ref<FacebookManager>(this)](const SignInResult& result) {
        if (self)
            self->OnLogIn(result);
    });
}

void FacebookManager::LogOut() {
    Service<FacebookSignIn>().SignOut();
}

void FacebookManager::OnLogIn(const SignInResult& result) {
    // The raw answer and the token stay out of the log.
    QDebug::Log("Facebook Manager OnLogIn result == null: False");
    QDebug::Log(std::string("Facebook Manager OnLogIn result.Error == null: ") + TrueFalse(result.Error.empty()));
    if (!result.Error.empty())
        QDebug::Log("Facebook Manager OnLogIn result.Error: " + result.Error);
    QDebug::Log(std::string("Facebook Manager OnLogIn result.RawResult != null: ") +
                TrueFalse(result.Account.has_value()));
    // An empty `Error` alone is not success: with no error and no cancel, an account whose token
    // is empty still gives false.
    const bool success = result.Error.empty() && !result.Cancelled && result.Account && !result.Account->Token.empty();
    if (success) {
        const auto current = Service<FacebookSignIn>().CurrentAccount();
        QDebug::Log("Facebook Manager OnLogIn; Auth Complete! " + (current ? current->UserId : result.Account->UserId));
    } else {
        QDebug::Log("Facebook Manager OnLogIn Failed");
    }
    // Calls a copy, as the callback may start another `LogIn`, which replaces `_loginResult` while
    // the old function is still running.
    if (const LoginCallback callback = _loginResult)
        callback(success, result);
}

} // namespace qv
