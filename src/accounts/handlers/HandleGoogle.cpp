/*
 * Obtains a Google account and uses it to sign up or to link, depending on which entry point was
 * called. Auth and Append set the mode and share Begin, which configures the service and starts
 * it. The answer is stored in _account, and Continue, started through Invoke, turns it into one
 * request.
 */
#include "accounts/handlers/HandleGoogle.h"

#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/settings/GameSettings.h"
#include "platform/Engine.h"

namespace qv {

using namespace platform;

GoogleSignIn::Options& HandleGoogle::Configuration() {
    // Settings are read on the first call only; later calls return the same shared options,
    // including changes made through the reference.
    if (!configuration) {
        const GameSettings* settings = Managers::Instance()->Settings();
        configuration =
            GoogleSignIn::Options{.WebClientId = settings ? settings->GoogleOAuthWebClient : "", .RequestIdToken = true};
    }
    return *configuration;
}

void HandleGoogle::Awake() {
    auto& google = Service<GoogleSignIn>();
    // Options the service already has are kept here, though Begin replaces them at each sign-in.
    if (!google.Configuration)
        google.Configuration = Configuration();
}

void HandleGoogle::DeclareMethods(MethodTable& methods) const {
    SignInHandler::DeclareMethods(methods);
    // Makes Continue reachable by the name used with Invoke; both strings must stay equal. The
    // base call above keeps the names the base declares.
    methods.Add("Continue", &HandleGoogle::Continue);
}

void HandleGoogle::Auth() {
    QDebug::Log("HandleGoogle StartAuth");
    // Resets the mode, so signing in after an earlier link does not link again.
    _append = false;
    Begin();
}

void HandleGoogle::Append() {
    _append = true;
    Begin();
}

void HandleGoogle::Begin() {
    ShowBlock();
    GoogleSignIn::Options& options = Configuration();
    options.UseGameSignIn = false;
    options.RequestEmail = true;
    options.RequestIdToken = true;
    auto& google = Service<GoogleSignIn>();
    // The service must have its options before SignIn is called.
    google.Configuration = options;
    google.SignIn([self = Ref<HandleGoogle>(this)](const SignInResult& result) {
        if (self)
            self->OnAuthenticationFinished(result);
    });
}

void HandleGoogle::OnAuthenticationFinished(const SignInResult& result) {
    // Forgets an earlier account first, so a failed attempt cannot continue with it.
    _account.reset();
    if (result.Account && !result.Cancelled && result.Error.empty()) {
        _account = result.Account;
        // Goes through Invoke instead of a direct call, which is why the account is kept in a
        // member.
        Invoke("Continue", 0);
    } else {
        Invoke("HideBlock", 0);
    }
}

void HandleGoogle::Continue() {
    if (!_account)
        return;
    AuthParams params;
    params.AuthType = AuthType::google;
    params.IdToken = _account->Token;
    params.UserName = _account->DisplayName;
    params.DeviceId = DeviceId();
    // Cleared once its fields are in the request, so a repeated Continue finds no account and
    // sends nothing.
    _account.reset();
    if (_append)
        SignInHandler::Append(params);
    else
        SignUp(params);
}

} // namespace qv
