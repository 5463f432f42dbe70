/*
 * Starts the registry in three steps: create the managers, load the settings, initialise the
 * managers in a fixed order. The functions at the top copy settings and saved preferences into the
 * argument records that some managers take. `Init` is reached from `Start` or from the first
 * accessor that meets an empty slot, whichever comes first. If no settings are available, the
 * managers exist but stay uninitialised.
 */
#include "core/managers/Managers.h"

#include "core/audio/AudioManager.h"
#include "core/device/QualityManager.h"
#include "core/managers/ManagerFactories.h"
#include "core/managers/UpperManagerArgs.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/settings/GameSettingsLoader.h"

namespace qv {

using namespace platform;

namespace {

UserPreferenceManagerArgs PreferencesArgs(const GameSettings& settings) {
    UserPreferenceManagerArgs args;
    args.SettingsVersion = settings.SettingsVersion;
    args.DeletePreferences = settings.DeletePreferences;
    return args;
}

HostServiceArgs HostArgs(const GameSettings& settings) {
    HostServiceArgs args;
    args.ProxyServers = settings.Servers();
    return args;
}

ServicesArgs GameServicesArgs(const GameSettings& settings) {
    ServicesArgs args;
    args.GameIdAppStore = settings.AdsAppIdIOS;
    args.GameIdGooglePlay = settings.AdsAppIdAndroid;
    args.TestMode = settings.AdsTestMode;
    return args;
}

HttpWrapperArgs HttpArgs(const GameSettings& settings) {
    HttpWrapperArgs args;
    args.ClientVersion = settings.ClientVersion;
    return args;
}

// Sound switches and volumes come from the player's preferences, groups and container templates
// from the settings. The preferences manager must be initialised before this is called.
AudioManagerArgs AudioArgs(const GameSettings& settings, UserPreferenceManager& preferences) {
    AudioManagerArgs args;
    args.SoundsEnabled = preferences.SoundsEnabled();
    args.MusicEnabled = preferences.MusicEnabled();
    args.SoundsVolume = preferences.SoundVolume();
    args.MusicVolume = preferences.MusicVolume();
    args.SoundsGroup = settings.SoundsGroup;
    args.MusicGroup = settings.MusicGroup;
    args.SoundsAudioContainerTemplate = settings.SoundsAudioContainerTemplate;
    args.MusicAudioContainerTemplate = settings.MusicAudioContainerTemplate;
    return args;
}

QualityManagerArgs QualityArgs(const UserPreferenceManager& preferences) {
    QualityManagerArgs args;
    args.QualityIndex = preferences.QualityIndex();
    return args;
}

QDebugManagerArgs DebugArgs(const GameSettings& settings) {
    QDebugManagerArgs args;
    args.IsLogEnabled = settings.DebugLog;
    args.IsWritelogEnabled = settings.WriteConnectionLog;
    return args;
}

} // namespace

void Managers::Init() {
    if (_initiated || Instance() != this) // A second registry in the scene stays idle.
        return;
    // Set before the managers are created. An accessor called during the start that meets an empty
    // slot enters `Init` again, returns here and yields null instead of recursing.
    _initiated = true;
    Log::Info("Game Managers Init");
    GetGameObject().KeepAcrossScenes();

    AddManagers();
    InitSettings();
    // Tests the stored settings, not the outcome of the last load: if `Settings()` loaded them
    // earlier and the reload just failed, the start goes on with the earlier ones.
    if (_settings) {
        InitManagers(*_settings);
    } else {
        Log::Error("The client cannot start without its settings asset, " + std::string(GameSettingsPath));
        Engine::Current().RequestQuit();
    }
}

// A failed load only logs and leaves `_settings` as it was, so earlier settings survive a bad
// reload.
void Managers::InitSettings() {
    Log::Info("INIT SETTINGS");
    LoadedGameSettings loaded = LoadGameSettings();
    if (loaded.Error.empty())
        _settings = std::move(loaded.Settings);
    else
        Log::Error("Error getting GameSettings in InitAPI: " + loaded.Error);
}

// After a failure `_settings` is still empty, so the next call tries to load again. The pointer
// leads into `_settings`, so a later successful `InitSettings` changes what it shows.
const GameSettings* Managers::Settings() {
    if (!_settings)
        InitSettings();
    return _settings ? &*_settings : nullptr;
}

// An id without a registered class leaves its slot null, and `InitManager` later warns about it.
void Managers::AddManagers() {
    for (std::size_t i = 0; i < ManagerCount; ++i)
        _managers[i] = Service<ManagerFactories>().AddTo(*this, static_cast<ManagerId>(i));
}

// The sequence of these calls is the initialisation order, which is not the creation order of
// `ManagerId`: `Host` is near the end of the enum but comes second here.
void Managers::InitManagers(const GameSettings& settings) {
    InitManager(ManagerId::Preferences, PreferencesArgs(settings));
    InitManager(ManagerId::Host, HostArgs(settings));
    InitManager(ManagerId::ServicesInitiator, GameServicesArgs(settings));
    InitManager(ManagerId::MobileServicesInitiator);
    InitManager(ManagerId::Http, HttpArgs(settings));
    InitManager(ManagerId::WS, WsWrapperArgs());
    InitManager(ManagerId::Auth);
    // The arguments are built when this line runs, after `Preferences` was initialised above, so
    // that call must stay ahead of the audio and quality ones. The slot has to hold a
    // `UserPreferenceManager`, since the result is dereferenced.
    InitManager(ManagerId::Audio, AudioArgs(settings, *Preferences()));
    InitManager(ManagerId::Quality, QualityArgs(*Preferences()));
    InitManager(ManagerId::Products);
    InitManager(ManagerId::ImagePicker);
    InitManager(ManagerId::QDebug, DebugArgs(settings));
    InitManager(ManagerId::Ads);
    InitManager(ManagerId::Input);
    InitManager(ManagerId::Scenes);
    InitManager(ManagerId::Analytics);
    InitManager(ManagerId::Push);
    InitManager(ManagerId::WebSettings);
    InitManager(ManagerId::SpecialOffers);
    InitManager(ManagerId::DLC);
    InitManager(ManagerId::DeepLink);
    InitManager(ManagerId::Currency);
    InitManager(ManagerId::AppTracking);
    InitManager(ManagerId::Facebook);
    InitManager(ManagerId::Friends);
    InitManager(ManagerId::SocialApi);
}

void Managers::InitManager(ManagerId id, const ManagerArgs& args) {
    // A missing manager does not stop the start. The warning gives the position in the enum: an
    // unregistered `Ads` is reported as manager 10.
    if (Manager* manager = Slot(id))
        manager->Init(args);
    else
        Log::Warning("No class is registered for manager " + std::to_string(static_cast<int>(id)));
}

} // namespace qv
