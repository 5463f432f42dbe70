/*
 * Checks the registry that creates the game's managers, hands each its start record and keeps them
 * across scenes. Components are created first and initialised afterwards, which lets one manager
 * find another that has not started yet. The first access through Registry sets this going, so
 * replacements and changed settings have to be put in place before it. Restart begins a new run of
 * the client in which saved preferences are still there.
 */
#include "accounts/AuthManager.h"
#include "backend/hosts/HostService.h"
#include "backend/packs/DlcManager.h"
#include "core/audio/AudioManager.h"
#include "core/scenes/QScenesManager.h"
#include "platform/scene/SceneManager.h"
#include "store/CurrencyManager.h"
#include "support/ClientHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ManagersTest = ClientHarness;

TEST_F(ManagersTest, FirstAccessCreatesOneKeptObjectWithEveryManagerInOrder) {
    Preferences();
    const Ref<GameObject> object = Find("(singleton) Quorvane.Scripts.Managers");
    std::vector<std::string> types;
    for (const Manager* manager : object->GetComponents<Manager>())
        types.push_back(TypeName(typeid(*manager)));
    EXPECT_THAT(types,
                ElementsAre("UserPreferenceManager", "ServicesInitiator", "HttpWrapper", "WsWrapper", "AuthManager",
                            "AudioManager", "QualityManager", "ProductListManager", "ImagePicker", "QDebug",
                            "AdsMediationManager", "InputManager", "QScenesManager", "AnalyticsManager",
                            "MobileServicesInitiator", "PushManager", "WebSettingsManager", "SpecialOffersManager",
                            "DlcManager", "DeepLinkManager", "CurrencyManager", "AppTrackingManager", "FacebookManager",
                            "FriendsManager", "SocialApiManager", "HostService", "InAppManager"));

    // Loading another scene and repeating Init must not replace the object or start a manager
    // again; a second start would show in the log just cleared.
    Service<SceneManager>().Register("empty", [] {});
    Service<SceneManager>().LoadImmediate("empty");
    Logs.Clear();
    Registry().Init();
    for (Manager* manager : object->GetComponents<Manager>())
        manager->Init();
    EXPECT_EQ(&Registry().GetGameObject(), object);
    EXPECT_THAT(Logs.Lines(), IsEmpty());
}

TEST_F(ManagersTest, StartLinesComeInTheOrderOfInitialisation) {
    ChangeSettings({{"DebugLog", true}});
    Registry().Auth();
    auto lines = Logs.Lines();
    // Keeps the start lines and drops the other messages. The order differs from that of the
    // components: HostService stands near the end there but starts before the other services.
    std::erase_if(lines, [](const std::string& line) { return !line.ends_with(" Init") && line != "INIT SETTINGS"; });
    EXPECT_THAT(lines,
                ElementsAre("Game Managers Init", "INIT SETTINGS", "Settings Manager Init", "HostService Manager: Init",
                            "Services Initiator Init", "MobileServices Initiator Init", "HttpClient Manager Init",
                            "Audio Manager Init", "Quality Manager Init", "ProductList Manager Init",
                            "ImagePicker Manager Init", "Debug Manager Init", "AdsManager Init", "Input Manager Init",
                            "Scenes Manager Init", "Analytics Manager Init", "PushManager Init",
                            "WebSettings Manager Init", "SpecialOffers Manager Init", "DLCManager Init",
                            "DeepLink Manager Init", "Currency Manager Init", "AppTracking Manager Init",
                            "Facebook Manager Init", "Friends Manager Init", "SocialApi Manager Init"));
    EXPECT_FALSE(Logs.Contains("[Singleton]"));
    EXPECT_THAT(Logs.Lines(LogLevel::Error), IsEmpty());
}

// Replaces the audio manager, keeps the record it is given and calls Init again from within its
// own start.
struct NosyAudio : Manager {
    AudioManagerArgs Args;
    bool FoundLaterManager = false;

    NosyAudio() : Manager("Nosy Init") {}
    void OnInit(const ManagerArgs& args) override {
        // The cast to a reference throws if the registry passes a record of another type, so a
        // wrong record cannot go unnoticed.
        Args = dynamic_cast<const AudioManagerArgs&>(args);
        Managers::Instance()->Init();
        FoundLaterManager = Managers::Instance()->Currency() != nullptr;
        Log::Info("Nosy done");
    }
};

TEST_F(ManagersTest, AManagerGetsItsRecordAndMayReachOnesNotYetInitialised) {
    Preferences().SetMusicEnabled(false);
    Preferences().SetSoundVolume(0.25f);
    // The preferences are saved in one run and read in the next. The replacement and the settings
    // come after the restart and before the registry is used.
    Restart();
    Logs.Clear();
    UseManager<NosyAudio>(ManagerId::Audio);
    ChangeSettings({{"SoundsGroup", "effects"}, {"MusicGroup", "tunes"}});

    const NosyAudio& audio = *Registry().Audio<NosyAudio>();
    EXPECT_TRUE(audio.FoundLaterManager);
    // Two of the four preferences were changed; the enabled sounds and the music volume of 0.5 are
    // defaults.
    EXPECT_TRUE(audio.Args.SoundsEnabled);
    EXPECT_FALSE(audio.Args.MusicEnabled);
    EXPECT_EQ(audio.Args.SoundsVolume, 0.25f);
    EXPECT_EQ(audio.Args.MusicVolume, 0.5f);
    EXPECT_EQ(audio.Args.SoundsGroup, "effects");
    EXPECT_EQ(audio.Args.MusicGroup, "tunes");
    const auto lines = Logs.Lines();
    // The currency manager was found before its own start line was written, so it existed but was
    // not yet initialised.
    EXPECT_LT(std::ranges::find(lines, "Nosy done"), std::ranges::find(lines, "Currency Manager Init"));
    // The nested Init call must return without beginning a second start.
    EXPECT_EQ(Logs.Count("Game Managers Init"), 1);
}

struct NosyServices : Manager {
    ServicesArgs Args;

    void OnInit(const ManagerArgs& args) override { Args = dynamic_cast<const ServicesArgs&>(args); }
};

TEST_F(ManagersTest, EachStoreGetsTheGameIdOfItsSystem) {
    UseManager<NosyServices>(ManagerId::ServicesInitiator);
    ChangeSettings({{"AdsAppIdIOS", "ios"}, {"AdsAppIdAndroid", "android"}, {"AdsTestMode", true}});
    const ServicesArgs& args = Registry().GetServicesInitiator<NosyServices>()->Args;
    EXPECT_EQ(args.GameIdAppStore, "ios");
    EXPECT_EQ(args.GameIdGooglePlay, "android");
    EXPECT_TRUE(args.TestMode);
}

TEST_F(ManagersTest, DeferredStartsComeAfterTheirDelays) {
    EXPECT_TRUE(Registry().Host()->IsInvoking("PickTheBestHost"));
    // The delays are staggered: choosing a host is over by 0.19 s, the list request falls between
    // 0.19 s and 0.49 s, and the currency subscription comes later still.
    Advance(0.19);
    EXPECT_FALSE(Registry().Host()->IsInvoking());
    EXPECT_TRUE(Registry().DLC()->IsInvoking("GetList"));
    Advance(0.3);
    EXPECT_FALSE(Registry().DLC()->IsInvoking());
    EXPECT_TRUE(Registry().Currency()->IsInvoking("Subscribe"));
}

TEST_F(ManagersTest, SettingsAloneDoNotStartTheManagers) {
    EXPECT_NE(Registry().Settings(), nullptr);
    // Asking for the settings reads them and nothing more. The managers start with the next frame,
    // which reads the settings a second time.
    EXPECT_THAT(Logs.Lines(), ElementsAre("INIT SETTINGS"));
    Step();
    EXPECT_EQ(Logs.Count("INIT SETTINGS"), 2);
    EXPECT_EQ(Logs.Count("SocialApi Manager Init"), 1);
}

TEST_F(ManagersTest, ARegistryThatASceneBuildsIsUsedWithTheManagersItCarries) {
    Ref<QScenesManager> placed;
    auto& scenes = Service<SceneManager>();
    scenes.Register("next", [] {});
    scenes.Register("first", [&] {
        placed = Spawn<Managers>("Placed").GetGameObject().AddComponent<QScenesManager>();
        // The registry is used while the scene is still being built, so it has to be found and
        // started before its first frame.
        Registry().Scenes()->LoadAsyncScene("next");
    });
    scenes.LoadImmediate("first");
    Step(3);
    EXPECT_EQ(scenes.CurrentName(), "next");
    EXPECT_EQ(Registry().GetGameObject().Name(), "Placed");
    EXPECT_EQ(Registry().Scenes(), placed.Get());
    // The scene manager placed by hand fills its own slot: the missing managers are added around
    // it and no duplicate appears.
    EXPECT_EQ(Registry().GetGameObject().GetComponents<Manager>().size(), ManagerCount);
    EXPECT_THAT(Logs.Lines(LogLevel::Error), IsEmpty());
}

TEST_F(ManagersTest, OfTwoRegistriesInTheSceneTheFirstIsUsed) {
    ChangeSettings({{"DebugLog", true}});
    Managers& first = Spawn<Managers>("First");
    Managers& second = Spawn<Managers>("Second");
    Step();
    EXPECT_THAT(Logs.Lines(LogLevel::Error), ElementsAre(HasSubstr("wrong  - there should never be more than 1")));
    EXPECT_EQ(Logs.Count("Game Managers Init"), 1);
    EXPECT_TRUE(first.GetGameObject().IsKeptAcrossScenes());
    // The surplus registry stays without managers. Destroying it must not mark the singleton as
    // gone, which the last check confirms.
    EXPECT_EQ(second.GetComponent<Manager>(), nullptr);

    second.GetGameObject().DestroyImmediate();
    EXPECT_EQ(Managers::Instance(), &first);
}

TEST_F(ManagersTest, ADestroyedRegistryIsNotCreatedAgain) {
    // Existing only looks, whereas Instance creates the registry when there is none.
    EXPECT_EQ(Managers::Existing(), nullptr);
    Registry().Auth()->DestroyImmediate();
    EXPECT_EQ(Managers::Existing()->Auth(), nullptr);

    Registry().GetGameObject().DestroyImmediate();
    Logs.Clear();
    // Existing stays silent after the destruction. Each of the two Instance calls logs the
    // warning, which makes two lines.
    EXPECT_EQ(Managers::Existing(), nullptr);
    EXPECT_EQ(Managers::Instance(), nullptr);
    EXPECT_EQ(Managers::Instance(), nullptr);
    const char* warning = "[Singleton] Instance 'Quorvane.Scripts.Managers' already destroyed on application quit. "
                          "Won't create again - returning null.";
    EXPECT_THAT(Logs.Lines(LogLevel::Warning), ElementsAre(warning, warning));
}

struct SelfSeeker : Singleton<SelfSeeker> {
    Ref<SelfSeeker> Seen;
    // Awake runs while Instance is still creating the object. The inner call has to return that
    // same object; creating another one would recurse or leave a second object in the dump.
    void Awake() override { Seen = Instance(); }
};

TEST_F(ManagersTest, ASingletonMayAskForItselfWhileItIsCreated) {
    const SelfSeeker* instance = SelfSeeker::Instance();
    EXPECT_EQ(instance->Seen, instance);
    EXPECT_EQ(Dump(), "(singleton) SelfSeeker [SelfSeeker]\n");
}

TEST_F(ManagersTest, WithoutSettingsTheClientQuitsAndKeepsThePreferences) {
    // Saved beforehand so that the failed start has something to lose; the last restart reads it
    // back.
    Preferences().SetGameId("42");
    Restart();
    // An override without a value makes the settings file count as missing.
    Service<Resources>().Override("Quorvane/Settings.json", std::nullopt);
    Registry().Init();
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
    EXPECT_THAT(Logs.Lines(LogLevel::Error), ElementsAre(HasSubstr("cannot start without its settings")));
    Restart();
    EXPECT_EQ(Preferences().GameId(), "42");
}

} // namespace
} // namespace qv::test
