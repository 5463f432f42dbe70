/*
 * Runs rewarded videos through the mediation SDK and turns its events into two callbacks. Setup
 * creates the ad, subscribes to its events and starts the SDK; once the SDK reports success, the
 * first video is loaded. Each display event starts the next load, and load results go to the
 * callback given to Setup. Reward, display failure and closing go to the callback of the latest
 * Show. The display and close events also mute and restore the music.
 */
#include "store/ads/MediationChipsRewardedVideo.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"
#include "platform/base/Log.h"

namespace qv {

using namespace platform;

namespace {

// Callers check the result, so a missing audio manager only skips the music steps.
AudioManager* Audio() {
    return Managers::Instance()->Audio();
}

} // namespace

void MediationChipsRewardedVideo::Setup(std::function<void(bool)> onLoaded) {
    _onLoaded = std::move(onLoaded);
    Log::Info("MediationChipsRewardedVideo Setup");
    const GameSettings* settings = Managers::Instance()->Settings();
    auto& sdk = Service<AdMediation>();
    sdk.ValidateIntegration();
    // Without settings, the key here and the two ids below are passed as empty strings.
    sdk.SetMetadata(settings ? settings->MediationCoppaKey : std::string(), "false");
    _rewardedVideoAd = &sdk.CreateRewardedAd(settings ? settings->RewardedAdUnitId : std::string());
    RewardedAd& ad = *_rewardedVideoAd;
    // The subscriptions come before Initialize, so that no result of the initialisation or of the
    // first load can arrive unheard.
    ad.Loaded.Subscribe(this, &MediationChipsRewardedVideo::RewardedVideoOnLoadedEvent);
    ad.LoadFailed.Subscribe(this, &MediationChipsRewardedVideo::RewardedVideoOnAdLoadFailedEvent);
    ad.Displayed.Subscribe(this, &MediationChipsRewardedVideo::RewardedVideoOnAdDisplayedEvent);
    ad.DisplayFailed.Subscribe(this, &MediationChipsRewardedVideo::RewardedVideoOnAdDisplayedFailedEvent);
    ad.Rewarded.Subscribe(this, &MediationChipsRewardedVideo::RewardedVideoOnAdRewardedEvent);
    ad.Clicked.Subscribe(this, &MediationChipsRewardedVideo::RewardedVideoOnAdClickedEvent);
    ad.Closed.Subscribe(this, &MediationChipsRewardedVideo::RewardedVideoOnAdClosedEvent);
    ad.InfoChanged.Subscribe(this, &MediationChipsRewardedVideo::RewardedVideoOnAdInfoChangedEvent);
    sdk.InitSucceeded.Subscribe(this, &MediationChipsRewardedVideo::SdkInitializationSuccessEvent);
    sdk.InitFailed.Subscribe(this, &MediationChipsRewardedVideo::SdkInitializationFailedEvent);
    sdk.Initialize(settings ? settings->MediationAppKey : std::string());
}

void MediationChipsRewardedVideo::Show(const std::string& placementName, std::function<void(bool)> onFinished) {
    // Replaces the callback of an earlier Show; the later events report to this one.
    _onFinished = std::move(onFinished);
    Log::Info("MediationChipsRewardedVideo Show " + placementName);
    if (_rewardedVideoAd && _rewardedVideoAd->IsReady())
        _rewardedVideoAd->Show();
    else
        Log::Info("MediationChipsRewardedVideo. No rewarded video is available");
}

bool MediationChipsRewardedVideo::IsReady() {
    return _rewardedVideoAd && _rewardedVideoAd->IsReady();
}

void MediationChipsRewardedVideo::SdkInitializationSuccessEvent() {
    Log::Info("MediationChipsRewardedVideo. The SDK is initialised");
    // Loading waits for this event, because the ad is created in Setup before the SDK is
    // initialised.
    if (_rewardedVideoAd)
        _rewardedVideoAd->Load();
}

void MediationChipsRewardedVideo::SdkInitializationFailedEvent(const std::string& error) {
    Log::Info("MediationChipsRewardedVideo. The SDK failed to initialise: " + error);
}

void MediationChipsRewardedVideo::RewardedVideoOnLoadedEvent(const AdInfo&) {
    if (_onLoaded)
        _onLoaded(true);
}

void MediationChipsRewardedVideo::RewardedVideoOnAdLoadFailedEvent(const std::string& error) {
    Log::Info("MediationChipsRewardedVideo. Loading failed: " + error);
    if (_onLoaded)
        _onLoaded(false);
}

void MediationChipsRewardedVideo::RewardedVideoOnAdDisplayedEvent(const AdInfo&) {
    if (AudioManager* audio = Audio()) {
        // The volume is read before muting, for the close handler to put back.
        _musicBeforeOpen = audio->MusicVolume();
        audio->SetMusicMuted(true);
    }
    // Requests the next video while this one is on screen.
    if (_rewardedVideoAd)
        _rewardedVideoAd->Load();
}

void MediationChipsRewardedVideo::RewardedVideoOnAdDisplayedFailedEvent(const std::string& error) {
    Log::Info("MediationChipsRewardedVideo. Display failed: " + error);
    // The music needs no restoring here, since only the display event mutes it.
    if (_onFinished)
        _onFinished(false);
}

void MediationChipsRewardedVideo::RewardedVideoOnAdRewardedEvent(const AdInfo&, const AdReward&) {
    // The callback is kept after this call, so the close event can still reach it.
    if (_onFinished)
        _onFinished(true);
}

void MediationChipsRewardedVideo::RewardedVideoOnAdClickedEvent(const AdInfo&) {
    Log::Info("MediationChipsRewardedVideo. Clicked");
}

void MediationChipsRewardedVideo::RewardedVideoOnAdClosedEvent(const AdInfo&) {
    // Closing reports false after a reward too, so a receiver must not take this false as
    // cancelling an earlier true.
    if (_onFinished)
        _onFinished(false);
    if (AudioManager* audio = Audio()) {
        audio->SetMusicMuted(false);
        // Unmuting comes with the stored volume: music that played at 0.3 before the video is set
        // to 0.3 again.
        audio->SetMusicVolume(_musicBeforeOpen);
    }
}

void MediationChipsRewardedVideo::RewardedVideoOnAdInfoChangedEvent(const AdInfo&) {
    Log::Info("MediationChipsRewardedVideo. Information changed");
}

} // namespace qv
