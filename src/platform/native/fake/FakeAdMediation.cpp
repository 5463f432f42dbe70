/*
 * Acts out an ad SDK from scripted replies: start-up, load, display and viewing each wait for
 * their own reply and then raise the matching event. An ad goes from Load through Show and Play to
 * End, and the ads share `_showing` so that one at a time is on screen. Events come from posted
 * work, after the call that caused them.
 */
#include "platform/native/fake/FakeAdMediation.h"

namespace qv::platform {

void FakeAdMediation::Click() {
    if (Ad* ad = _showing)
        Engine::Current().Post([ad] { ad->Clicked.Raise(ad->Info); });
}

void FakeAdMediation::ChangeInfo() {
    // An ad on screen has given up Ready in Show, so it is passed over.
    for (Ad& ad : _ads)
        if (ad.Ready)
            Engine::Current().Post([&ad] { ad.InfoChanged.Raise(ad.Info); });
}

void FakeAdMediation::ValidateIntegration() {
    Calls.push_back("ValidateIntegration");
}

void FakeAdMediation::SetMetadata(const std::string& key, const std::string& value) {
    Calls.push_back("SetMetadata " + key + "=" + value);
}

void FakeAdMediation::Initialize(const std::string& applicationKey) {
    Calls.push_back("Initialize " + applicationKey);
    StartUp.Await([this](const ScriptedOutcome::Error& error) {
        // Set before the event, so that a handler may call Load at once.
        _initialized = !error;
        error ? InitFailed.Raise(*error) : InitSucceeded.Raise();
    });
}

RewardedAd& FakeAdMediation::CreateRewardedAd(const std::string& adUnitId) {
    Calls.push_back("CreateRewardedAd " + adUnitId);
    return _ads.emplace_back(*this, adUnitId);
}

void FakeAdMediation::Ad::Load() {
    Sdk.Calls.push_back("Load");
    if (!Sdk._initialized) {
        Engine::Current().Post([this] { LoadFailed.Raise("the SDK is not initialised"); });
        return;
    }
    Sdk.Loading.Await([this](const ScriptedOutcome::Error& error) {
        // A failed load also takes away the readiness left by an earlier one.
        Ready = !error;
        error ? LoadFailed.Raise(*error) : Loaded.Raise(Info);
    });
}

void FakeAdMediation::Ad::Show(const std::optional<std::string>& placement) {
    Sdk.Calls.push_back(placement ? "Show " + *placement : "Show");
    if (!Ready || Sdk._showing) {
        const char* reason = Ready ? "a video is on screen already" : "no video is loaded";
        Engine::Current().Post([this, reason] { DisplayFailed.Raise(reason); });
        return;
    }
    // The loaded video is used up even if the display then fails. `_showing` is taken before the
    // reply, so another ad shown in the meantime is refused.
    Ready = false;
    Info.Placement = placement.value_or("");
    Sdk._showing = this;
    Sdk.Display.Await([this](const ScriptedOutcome::Error& error) {
        if (!error)
            return Play();
        Sdk._showing = nullptr;
        DisplayFailed.Raise(*error);
    });
}

void FakeAdMediation::Ad::Play() {
    Sdk.Viewing.Await([this](AdEnding ending) { End(ending); });
    Sdk.OnDisplayed();
    Displayed.Raise(Info);
}

void FakeAdMediation::Ad::End(AdEnding ending) {
    // Cleared first, so that a handler of Closed can show another loaded ad.
    Sdk._showing = nullptr;
    if (Sdk.ClosesBeforeReward)
        Closed.Raise(Info);
    if (ending == AdEnding::Watched)
        Rewarded.Raise(Info, {"reward", 1});
    if (!Sdk.ClosesBeforeReward)
        Closed.Raise(Info);
}

} // namespace qv::platform
