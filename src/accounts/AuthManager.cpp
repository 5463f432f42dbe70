/*
 * Runs token checks, sign-ins, sign-ups and account links one at a time and raises an event with
 * the outcome. Begin takes the busy flag, and the completion frees it. Each request carries the
 * `_generation` it began with, and its completion does nothing when a sign-out has since raised
 * that number. A successful sign-in stores the session first, then raises its event and then
 * connects the socket. A type without a platform gets its failure through Invoke, without ever
 * taking the busy flag.
 */
#include "accounts/AuthManager.h"

#include "accounts/platforms/AuthPlatformApple.h"
#include "accounts/platforms/AuthPlatformDeviceId.h"
#include "accounts/platforms/AuthPlatformEmailPassword.h"
#include "accounts/platforms/AuthPlatformFB.h"
#include "accounts/platforms/AuthPlatformGoogle.h"
#include "accounts/platforms/AuthPlatformVK.h"
#include "accounts/platforms/IAuthPlatform.h"
#include "backend/http/HttpWrapper.h"
#include "backend/socket/WsWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/Engine.h"
#include "platform/native/SignInProviders.h"
#include "platform/scene/MethodTable.h"

namespace qv {

AuthManager* AuthManager::Existing() {
    Managers* managers = Managers::Existing();
    return managers ? managers->Auth() : nullptr;
}

using namespace platform;

namespace {

// An answer with this error code raises LegacyClient in place of the ordinary failure events.
constexpr int LegacyClientCode = 9;

UserPreferenceManager& Preferences() {
    return *Managers::Instance()->Preferences();
}

// The answer to a call that reached no server: status -1.
HttpResponseResult NoPlatformResult() {
    return HttpResponseResult({.Url = "", .State = HttpRequestState::Error}, std::nullopt);
}

} // namespace

// Invoke finds these methods by name, so the names must match the strings that Authorize and
// Append pass to it.
void AuthManager::DeclareMethods(MethodTable& methods) const {
    Manager::DeclareMethods(methods);
    methods.Add("RaiseNoPlatform", &AuthManager::RaiseNoPlatform);
    methods.Add("RaiseNoPlatformAppend", &AuthManager::RaiseNoPlatformAppend);
}

// It logs no start line.
void AuthManager::Init(const ManagerArgs&) {
    _isAuthorized = false;
}

std::unique_ptr<IAuthPlatform> AuthManager::CreateAuthPlatform(AuthType type) {
    switch (type) {
    case AuthType::ep:
        return std::make_unique<AuthPlatformEmailPassword>();
    case AuthType::fb:
        return std::make_unique<AuthPlatformFB>();
    case AuthType::vk:
        return std::make_unique<AuthPlatformVK>();
    case AuthType::apple:
        return std::make_unique<AuthPlatformApple>();
    case AuthType::google:
        return std::make_unique<AuthPlatformGoogle>();
    case AuthType::device_id:
        return std::make_unique<AuthPlatformDeviceId>();
    default:
        return nullptr;
    }
}

// A dropped call raises no event, only a log line; a caller that has to know can ask IsBusy first.
bool AuthManager::Begin(const char* call) {
    if (_isBusy) {
        QDebug::Log(std::string("AuthManager.") + call + " dropped: a request is running");
        return false;
    }
    _isBusy = true;
    return true;
}

void AuthManager::VerifyToken() {
    if (!Begin("VerifyToken"))
        return;
    const int generation = _generation;
    Managers::Instance()->Http()->VerifyToken([this, generation](const HttpResponseResult& result) {
        // Leaves the busy flag alone: SignOut has freed it already, and a newer request may hold
        // it by now.
        if (generation != _generation)
            return;
        _isBusy = false;
        if (result.Success) {
            // Listeners run before the socket connects. The session comes from the preferences,
            // since a token check is handed none of its own.
            OnPassedAuthorization(result);
            auto* ws = Managers::Instance()->WS();
            ws->SetSession(Preferences().Session());
            ws->Connect();
        } else if (result.Error.Code == LegacyClientCode) {
            OnLegacyClient(result);
        } else {
            // Only a 401 gives up the saved session. After another failure, such as a lost
            // connection, it stays and can be checked again.
            if (result.StatusCode == 401) {
                QDebug::Log("AuthManager.VerifyToken InvalidLoginAccreditation");
                Preferences().SetHasSession(false);
            }
            OnFailedVerifyToken(result);
        }
    });
}

void AuthManager::SignIn(const AuthParams& params) {
    Authorize(params, false);
}

void AuthManager::SignUp(const AuthParams& params) {
    Authorize(params, true);
}

void AuthManager::Authorize(const AuthParams& params, bool up) {
    auto platform = CreateAuthPlatform(params.AuthType);
    if (!platform) {
        QDebug::Log("AuthManager no sign-in platform for " + AuthTypeName(params.AuthType));
        // The failure comes after this call has returned, as the answer to a real request would,
        // so callers need no second path for it.
        Invoke("RaiseNoPlatform", 0);
        return;
    }
    if (!Begin(up ? "SignUp" : "SignIn"))
        return;
    const int generation = _generation;
    // `params` is copied because the answer may come long after the caller's own is gone. The
    // platform object ends with this method, so a platform that answers later must not count on
    // its own object still being there.
    auto done = [this, params, generation](const HttpResponseResult& result, const QSession& session) {
        if (generation == _generation)
            OnAuthorized(params, result, session);
    };
    if (up)
        platform->SignUp(params, std::move(done));
    else
        platform->SignIn(params, std::move(done));
}

void AuthManager::OnAuthorized(const AuthParams& params, const HttpResponseResult& result, const QSession& session) {
    // Freed before the events are raised, so a listener may start the next request from within
    // one.
    _isBusy = false;
    // Comes before the check for 401, so a legacy answer keeps the saved session whatever its
    // status.
    if (!result.Success && result.Error.Code == LegacyClientCode) {
        OnLegacyClient(result);
        return;
    }
    if (!result.Success) {
        if (result.StatusCode == 401)
            Preferences().SetHasSession(false);
        OnFailedAuthorization(result);
        return;
    }
    // Stored before the event, so its listeners already read the new session and platform.
    Preferences().SetSession(session);
    Preferences().SetCurrentAuthPlatform(params.AuthType);
    OnPassedAuthorization(result);
    auto* ws = Managers::Instance()->WS();
    ws->SetSession(session);
    ws->Connect();
}

void AuthManager::Append(const AuthParams& params) {
    auto platform = CreateAuthPlatform(params.AuthType);
    // Asked before Begin, so a type that cannot be linked leaves the busy flag untouched. The null
    // check has to stand first.
    if (!platform || !platform->SendsAppend()) {
        QDebug::Log("AuthManager no account link for " + AuthTypeName(params.AuthType));
        Invoke("RaiseNoPlatformAppend", 0);
        return;
    }
    if (!Begin("Append"))
        return;
    const int generation = _generation;
    platform->Append(params, [this, params, generation](const HttpResponseResult& result) {
        if (generation == _generation)
            OnAppended(params, result);
    });
}

// One event serves success and failure alike, so listeners look at the result. The signed-in state
// stays as it was.
void AuthManager::OnAppended(const AuthParams& params, const HttpResponseResult& result) {
    _isBusy = false;
    UserRating rating = Preferences().GetUserRating();
    if (params.AuthType == AuthType::fb)
        rating.AuthFB = true;
    Preferences().SetUserRating(rating);
    AppendResult.Raise(result);
}

// Also clears the authorized flag, as any failed sign-in does; the append variant below leaves it.
void AuthManager::RaiseNoPlatform() {
    OnFailedAuthorization(NoPlatformResult());
}

void AuthManager::RaiseNoPlatformAppend() {
    AppendResult.Raise(NoPlatformResult());
}

void AuthManager::SignOut() {
    auto& preferences = Preferences();
    // Logged first, since the platform is set to none further down.
    QDebug::Log("AuthManager SignOut CurrentAuthPlatform: " + AuthTypeName(preferences.CurrentAuthPlatform()));
    // A request still running belongs to the old account: its answer is dropped.
    ++_generation;
    // Has to be cleared here, because a completion of the old generation returns before it would
    // do so.
    _isBusy = false;
    _isAuthorized = false;
    preferences.SetUserAvatar(nullptr);
    preferences.SetHasSession(false);
    preferences.SetHasUserRating(false);
    preferences.SetCurrentAuthPlatform(AuthType::none);
    Managers::Instance()->WS()->Disconnect();

    auto& google = Service<GoogleSignIn>();
    // Sign-out may be the first use of the service in this run, so the options are filled in when
    // nothing has set them. This runs for whichever platform the user signed in with.
    if (!google.Configuration) {
        const GameSettings* settings = Managers::Instance()->Settings();
        google.Configuration = GoogleSignIn::Options{.WebClientId = settings ? settings->GoogleOAuthWebClient : "",
                                                     .RequestIdToken = true};
    }
    google.SignOut();
}

void AuthManager::OnPassedAuthorization(const HttpResponseResult& result) {
    QDebug::Log("Auth Passed");
    // Set before the event is raised, so a listener that asks IsAuthorized gets the new state; the
    // failure handlers keep the same order.
    _isAuthorized = true;
    PassedAuthorization.Raise(result);
}

void AuthManager::OnFailedVerifyToken(const HttpResponseResult& result) {
    QDebug::Log("Auth Failed (token)");
    _isAuthorized = false;
    FailedVerifyToken.Raise(result);
}

void AuthManager::OnFailedAuthorization(const HttpResponseResult& result) {
    QDebug::Log("Auth Failed");
    _isAuthorized = false;
    FailedAuthorization.Raise(result);
}

void AuthManager::OnLegacyClient(const HttpResponseResult& result) {
    QDebug::Log("Auth Legacy Client");
    _isAuthorized = false;
    LegacyClient.Raise(result);
}

} // namespace qv
