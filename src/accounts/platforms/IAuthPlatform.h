#pragma once

#include "backend/records/AuthParams.h"
#include "core/records/HttpResponseResult.h"
#include "core/records/QSession.h"

#include <functional>

namespace qv {

// One sign-in provider: turns the parameters into one back-end request. It keeps no state.
class IAuthPlatform {
public:
    using SessionCallback = std::function<void(const HttpResponseResult&, const QSession&)>;
    using ResultCallback = std::function<void(const HttpResponseResult&)>;

    virtual ~IAuthPlatform() = default;

    virtual void SignUp(AuthParams authParams, SessionCallback callback) = 0;
    virtual void SignIn(AuthParams authParams, SessionCallback callback) = 0;
    // A platform that links no account sends nothing and never calls back.
    virtual void Append(AuthParams authParams, ResultCallback callback) = 0;
    virtual bool SendsAppend() const { return true; }
};

} // namespace qv
