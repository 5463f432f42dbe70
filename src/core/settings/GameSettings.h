#pragma once

#include "core/settings/BotProfile.h"
#include "core/settings/ProxyServer.h"
#include "core/settings/VirtualProduct.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What differs between builds. The client never writes it.
struct GameSettings {
    enum class BackendEnv { dev, staging, prod, stagingWeb, prodWeb };
    enum class AndroidStore { googlePlay, rustore };
    enum class AdsProvider { mediation, secondProvider };

    std::string ClientVersion = "1.0.0"; // Sent to the back end.
    std::string VisibleClientVersion = "1.0.0.1";
    int SettingsVersion = 1; // Preferences stored by an older one are wiped.
    bool DeletePreferences = false;
    bool DebugMode = false;
    bool DebugLog = false;
    bool WriteConnectionLog = false;
    AndroidStore CurrentAndroidStore = AndroidStore::googlePlay;
    AdsProvider CurrentAdsProvider = AdsProvider::mediation;

    BackendEnv BackendEnviroment = BackendEnv::dev;
    std::string ProdWebHost = "https://quorvane.example:4443/";
    std::string StagingWebHost = "https://staging.quorvane.example:4443/";
    std::string ProdHost = "http://127.0.0.1:4000/";
    std::string StagingHost = "http://127.0.0.1:4000/";
    std::string DevHost = "http://127.0.0.1:4000/";
    std::vector<ProxyServer> ServersProd;
    std::vector<ProxyServer> ServersDev;

    std::string AdsAppIdAndroid;
    std::string AdsAppIdIOS;
    bool AdsTestMode = false;
    // The rewarded videos: the mediation SDK's application key, the rewarded ad unit, the metadata key that tells a
    // mediated network the audience is not child-directed, and the second network's slot.
    std::string MediationAppKey;
    std::string RewardedAdUnitId;
    std::string MediationCoppaKey;
    std::string SecondProviderSlotId;
    std::string RemoteConfigEnvironmentIdAndroid;
    std::string RemoteConfigEnvironmentIdIos;
    std::string GoogleOAuthWebClient;
    int VkAppId = 0; // 8 digits.
    std::string FacebookNonce; // 16 letters, digits or underscores; sent with the iOS login only.
    // Signs the device-id sign-in; the back end holds the same. The first for dev and an unknown environment.
    std::string DeviceSignInKeyDev;
    std::string DeviceSignInKeyRelease;

    // Names of the mixer, of its groups and of object templates.
    std::string Mixer;
    std::string MusicGroup;
    std::string SoundsGroup;
    std::string SoundsAudioContainerTemplate;
    std::string MusicAudioContainerTemplate;

    std::vector<VirtualProduct> Tables;
    std::vector<VirtualProduct> Decks;
    std::vector<BotProfile> EasyBots;
    std::vector<BotProfile> MasterBots;
    std::vector<BotProfile> ProfessionalBots;

    std::string SupportEmail;
    std::string StoreAddress; // Without a final "/".
    // Scheme and host of the invitation links, without a final "/".
    std::string InvitationHost = "https://link.quorvane.example";
    std::string BundleIdentifier;
    std::string LicenseTermsUrl = "https://quorvane.example/eula.html"; // The end-user terms page.

    // Those of the environment. An unknown environment has no servers, and the development host.
    std::vector<ProxyServer> Servers() const;
    const std::string& Host() const;
    const std::string& DeviceSignInKey() const;

    // The first with that codename, or null.
    const VirtualProduct* GetTable(std::string_view codename) const;
    const VirtualProduct* GetDeck(std::string_view codename) const;

    // -1, 0 or 1 as `first` is older than, the same as or newer than `second`. 0 unless both are three numbers with
    // dots between; a part that is no number is logged.
    static int CompareVersions(std::string_view first, std::string_view second);
};

} // namespace qv
