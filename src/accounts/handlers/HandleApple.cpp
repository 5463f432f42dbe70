/*
 * Signs in through the platform's Apple service and passes the account on as a sign-up request.
 * LogIn raises the block and waits for the service; its answer goes to OnLogin, which builds the
 * request through Auth, or to OnError, which logs the reason and lowers the block.
 */
#include "accounts/handlers/HandleApple.h"

#include "accounts/handlers/NicknameRule.h"
#include "accounts/services/AnalyticsManager.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "platform/Engine.h"

namespace qv {

using namespace platform;

namespace {

const char* StateName(AppleSignIn::CredentialState state) {
    switch (state) {
    case AppleSignIn::CredentialState::Revoked:
        return "Revoked";
    case AppleSignIn::CredentialState::Authorized:
        return "Authorized";
    // Leaves the switch for the shared return below, which also serves a value outside the listed
    // ones.
    case AppleSignIn::CredentialState::NotFound:
        break;
    }
    return "NotFound";
}

} // namespace

std::string HandleApple::ValidateNickname(const std::string& name) {
    return NicknameRule::ApplyToFirstWord(name);
}

void HandleApple::LogIn() {
    Managers::Instance()->Analytics()->SendAuthTry("apple");
    ShowBlock();
    Service<AppleSignIn>().SignIn([self = Ref<HandleApple>(this)](const SignInResult& result) {
        // The service can answer after this handler has been destroyed.
        if (!self)
            return;
        // The presence of an account decides success. Without one, a cancelled attempt is reported
        // as "cancelled", whatever error text came with it.
        if (result.Account)
            self->OnLogin(result);
        else
            self->OnError(result.Cancelled ? "cancelled" : result.Error);
    });
}

void HandleApple::OnLogin(const SignInResult& result) {
    QDebug::Log("Sign in with Apple login has completed.");
    Auth(result.Account->Token, result.Account->DisplayName);
}

// Just logs the state and a possible error; the block and the sign-in are left alone.
void HandleApple::OnCredentialState(const AppleSignIn::Credential& credential) {
    QDebug::Log(std::string("User credential state is: ") + StateName(credential.State));
    if (!credential.Error.empty())
        QDebug::Log("Errors occurred: " + credential.Error);
}

void HandleApple::OnError(const std::string& error) {
    QDebug::Log("A Sign in with Apple error has occured! " + error);
    HideBlock();
}

void HandleApple::Auth(const std::string& idToken, const std::string& username) {
    AuthParams params;
    params.AuthType = AuthType::apple;
    params.IdToken = idToken;
    // Apple gives the user's name on the first authorization only, so later sign-ins can arrive
    // without one. An empty name becomes "Guest" before the nickname rule is applied.
    params.UserName = ValidateNickname(username.empty() ? "Guest" : username);
    params.DeviceId = DeviceId();
    SignUp(params);
}

} // namespace qv
