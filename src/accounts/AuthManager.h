#pragma once

#include "backend/records/AuthParams.h"
#include "core/managers/Manager.h"
#include "core/records/HttpResponseResult.h"
#include "core/records/QSession.h"
#include "core/services/AuthState.h"
#include "platform/base/Event.h"

#include <memory>

namespace qv {

class IAuthPlatform;

// The user's sign-in state: token checks, sign-ins, sign-ups, account links and sign-out. One request at a time.
class AuthManager : public Manager, public AuthState {
public:
    // The registry's manager, without starting the registry: none once it has gone, as when a scene closes at exit.
    static AuthManager* Existing();

    void Init(const ManagerArgs& args = {}) override;

    platform::Event<const HttpResponseResult&> PassedAuthorization;
    platform::Event<const HttpResponseResult&> FailedVerifyToken;
    platform::Event<const HttpResponseResult&> FailedAuthorization;
    platform::Event<const HttpResponseResult&> AppendResult;
    platform::Event<const HttpResponseResult&> LegacyClient;

    bool IsAuthorized() const override { return _isAuthorized; }
    // A call made while busy is dropped.
    bool IsBusy() const { return _isBusy; }

    void VerifyToken();
    void SignIn(const AuthParams& params);
    void SignUp(const AuthParams& params);
    void Append(const AuthParams& params);
    void SignOut();

    // None for the types that have no platform.
    static std::unique_ptr<IAuthPlatform> CreateAuthPlatform(AuthType type);

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

    virtual void OnPassedAuthorization(const HttpResponseResult& result);
    virtual void OnFailedVerifyToken(const HttpResponseResult& result);
    virtual void OnFailedAuthorization(const HttpResponseResult& result);
    virtual void OnLegacyClient(const HttpResponseResult& result);

private:
    // `up` picks the platform's sign-up.
    void Authorize(const AuthParams& params, bool up);
    void OnAuthorized(const AuthParams& params, const HttpResponseResult& result, const QSession& session);
    void OnAppended(const AuthParams& params, const HttpResponseResult& result);
    // The answer to a call whose type has no platform, next frame.
    void RaiseNoPlatform();
    void RaiseNoPlatformAppend();
    bool Begin(const char* call);

    bool _isAuthorized = false;
    bool _isBusy = false;
    // Bumped by a sign-out: a completion of an older request then stores and raises nothing.
    int _generation = 0;
};

} // namespace qv
