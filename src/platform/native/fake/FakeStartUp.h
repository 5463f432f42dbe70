#pragma once

#include "platform/native/GameServices.h"
#include "platform/native/MobileServices.h"
#include "platform/native/RemoteConfig.h"
#include "platform/native/fake/ScriptedReply.h"

namespace qv::platform {

class FakeGameServices : public GameServices {
public:
    using Interface = GameServices;

    CallList Calls;
    // Succeeds by default; FailWith changes the outcome of later calls, not of one already
    // answered.
    ScriptedOutcome StartUp;

    void Initialize(const std::string& environment, Callback callback) override {
        Calls.push_back("Initialize " + environment);
        StartUp.Await(std::move(callback));
    }
};

class FakeMobileServices : public MobileServices {
public:
    using Interface = MobileServices;

    CallList Calls;
    ScriptedOutcome StartUp;

    void CheckAndFixDependencies(Callback callback) override {
        Calls.push_back("CheckAndFixDependencies");
        StartUp.Await(std::move(callback));
    }

    void SetUncaughtExceptionsFatal(bool fatal) override {
        // The explicit string is needed: two character literals cannot be joined with a plus.
        Calls.push_back(std::string("SetUncaughtExceptionsFatal ") + (fatal ? "true" : "false"));
    }
};

// Unless scripted, a fetch succeeds and brings no values.
class FakeRemoteConfig : public RemoteConfig {
public:
    using Interface = RemoteConfig;

    CallList Calls;
    ScriptedReply<RemoteAnswer> Answer{RemoteAnswer{}};

protected:
    void Download(std::function<void(const RemoteAnswer&)> done) override {
        // Recorded as "Fetch", not under the method's own name.
        Calls.push_back("Fetch");
        Answer.Await(std::move(done));
    }
};

} // namespace qv::platform
