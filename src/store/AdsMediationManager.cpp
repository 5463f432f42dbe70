/*
 * Waits for the game services, then chooses one rewarded-video provider from the settings and
 * passes shows and load results through it. OnInit starts the EnumInit routine, which ends in
 * CompleteInitialization, and only there `_rewardedAds` gets its value. Before that, a show
 * request ends in a log line and the state reads as `Loading`. Load results come back from the
 * provider through OnLoadedRewarded to the registered listener.
 */
#include "store/AdsMediationManager.h"

#include "accounts/services/ServicesInitiator.h"
#include "core/managers/Managers.h"
#include "core/timing/BehaviourExtensions.h"
#include "platform/base/Log.h"
#include "store/ads/MediationChipsRewardedVideo.h"
#include "store/ads/SecondProviderRewardedVideo.h"

namespace qv {

using namespace platform;

namespace {

bool GameServicesUp() {
    const auto* services = Managers::Instance()->GetServicesInitiator();
    return services && services->IsInitiated();
}

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

void AdsMediationManager::OnInit(const ManagerArgs&) {
    _isInitialized = true;
    StartRoutine(EnumInit());
}

Routine AdsMediationManager::EnumInit() {
    co_await WaitForFrames(3);
    // `up` is sampled before the wait, so one more frame passes even after the services are found
    // running. With services up from the start, completion comes after 3 + 1 + 2 = 6 frames.
    for (;;) {
        const bool up = GameServicesUp();
        co_await WaitForFrames(1);
        if (up)
            break;
    }
    co_await WaitForFrames(2);
    CompleteInitialization();
}

void AdsMediationManager::CompleteInitialization() {
    Log::Info("AdsManager. Initialisation is complete");
    _isInitialized = true;
    const GameSettings* settings = Managers::Instance()->Settings();
    const auto provider = settings ? settings->CurrentAdsProvider : GameSettings::AdsProvider::mediation;
    // A missing settings object has already fallen back to `mediation`. A value outside the two
    // cases leaves `_rewardedAds` null, and the method returns before Setup.
    switch (provider) {
    case GameSettings::AdsProvider::mediation:
        _rewardedAds = &BehaviourExtensions::GetOrAddComponent<MediationChipsRewardedVideo>(*this);
        break;
    case GameSettings::AdsProvider::secondProvider:
        _rewardedAds = &BehaviourExtensions::GetOrAddComponent<SecondProviderRewardedVideo>(*this);
        break;
    }
    if (!_rewardedAds)
        return;
    // The provider may report a load later on, so the callback tests this reference before it
    // touches the manager.
    Ref<AdsMediationManager> self = this;
    _rewardedAds->Setup([self](bool loaded) {
        if (self)
            self->OnLoadedRewarded(loaded);
    });
}

void AdsMediationManager::ShowRewardedAd(const std::string& placement, std::function<void(bool)> onFinished) {
    Log::Info("AdsManager ShowRewardedAd: " + placement);
    if (IsReadyRewarded())
        _rewardedAds->Show(placement, std::move(onFinished));
    else
        Log::Info("AdsManager. No rewarded video is ready");
}

bool AdsMediationManager::IsReadyRewarded() const {
    return _rewardedAds && _rewardedAds->IsReady();
}

AdState AdsMediationManager::StateRewarded() const {
    Log::Info(std::string("AdsManager. StateRewarded. (_rewardedAds == null): ") + TrueOrFalse(!_rewardedAds));
    // `_isInitialized` is already true after OnInit; until a provider is chosen, it is the null
    // check in IsReadyRewarded that keeps the answer at `Loading`.
    return _isInitialized && IsReadyRewarded() ? AdState::Loaded : AdState::Loading;
}

void AdsMediationManager::SetRewardedAdsLoadedCallback(std::function<void(bool)> onLoaded) {
    Log::Info(std::string("AdsManager. SetRewardedAdsLoadedCallback. ") + TrueOrFalse(static_cast<bool>(onLoaded)));
    _onLoaded = std::move(onLoaded);
}

void AdsMediationManager::OnLoadedRewarded(bool loaded) {
    if (_onLoaded)
        _onLoaded(loaded);
}

} // namespace qv
