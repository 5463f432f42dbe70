/*
 * Checks how the user preferences are kept: one JSON document for most settings, separate store
 * keys for counters and cached records, and a file for the avatar. Tests change values through the
 * manager, restart the client over the same disk, and look at what was saved or what a fresh
 * manager reads back. Many getters also write, storing a default or replacing a value that is no
 * longer allowed, so the order of reads matters. Text placed in the store by hand goes in after a
 * restart and before the first use of the manager.
 */
#include "core/text/ParseHelper.h"
#include "platform/text/Localization.h"
#include "support/ClientHarness.h"

#include <cmath>

namespace qv::test {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Prefs = UserPreferenceManager;

class PreferencesTest : public ClientHarness {
protected:
    // Sees only what was flushed to disk, so a change still in memory does not show. It throws if
    // the document was never saved.
    Json SavedDocument() { return Json::parse(std::get<std::string>(Disk->Saved.at("preferences"))); }

    Json Document() {
        Preferences().Save();
        return SavedDocument();
    }

    // Starts again with one member of the stored document changed.
    void RestartWith(const char* key, const Json& value) {
        // The current document is fetched before the restart. The changed one is stored after it,
        // because a restart saves the running manager's document and would overwrite the change.
        Json document = Document();
        document[key] = value;
        Restart();
        Store().SetString("preferences", document.dump());
    }

    void UseSystemLanguage(const char* language) {
        Engine::Current().Install<Localization>(std::make_unique<Localization>(language));
    }

    // Two pixels of four bytes each, with all values different, so a swapped or lost byte shows
    // after the round trip through the file.
    const TexturePtr Picture =
        std::make_shared<Texture>(Texture{.Width = 2, .Height = 1, .Pixels = {1, 2, 3, 4, 5, 6, 7, 255}});
};

TEST_F(PreferencesTest, AFirstStartSavesTheResetDocument) {
    ChangeSettings({{"SettingsVersion", 4}});
    // This first call creates the manager, which finds nothing stored, resets and flushes exactly
    // once.
    Preferences();
    EXPECT_EQ(Disk->Flushes, 1);
    // Numbers and flags are all kept as text. The reset writes lower-case "true", whereas the
    // setters later write "True".
    EXPECT_EQ(SavedDocument(), Json::parse(R"({"game id": "null", "music enabled": "true", "music volume": "50",
        "sounds enabled": "true", "sounds volume": "100", "email": "", "password": "", "quality": "2",
        "not sync": {"settings version": "4"},
        "singleplayer": {"enabled": "false", "rules": "1", "leftBot": "1", "topBot": "1", "rightBot": "1",
                         "short": "false", "hasSave": "false", "gameOptions": "new", "tutorial_enabled": "false"},
        "dont show tutorial message": "false"})"));
}

TEST_F(PreferencesTest, OnlyAnOlderVersionOrTheDeleteSwitchWipesEverything) {
    // Version 10 against 4 is kept, which needs a comparison as numbers: as text "10" sorts before
    // "4" and would be wiped. A document without a version, or one that is not JSON, counts as
    // older.
    const struct {
        const char* Stored;
        bool DeletePreferences;
        bool Kept;
    } cases[] = {
        {R"({"not sync": {"settings version": "3"}, "game id": "g"})", false, false},
        {R"({"not sync": {"settings version": "4"}, "game id": "g"})", false, true},
        {R"({"not sync": {"settings version": "10"}, "game id": "g"})", false, true},
        {R"({"not sync": {"settings version": "4"}, "game id": "g"})", true, false},
        {R"({"game id": "g"})", false, false},
        {"not JSON", false, false},
    };
    for (const auto& [stored, deletePreferences, kept] : cases) {
        SCOPED_TRACE(stored);
        // These records live outside the document, so filling them first shows whether a wipe
        // reaches them too.
        Preferences().SetSession(QSession());
        Preferences().SetUserRating(UserRating());
        Preferences().SetUserAvatar(Picture);
        Restart();
        Store().SetString("preferences", stored);
        // The settings must be in place before the first Preferences() call below, since that call
        // decides on the wipe.
        ChangeSettings({{"SettingsVersion", 4}, {"DeletePreferences", deletePreferences}});

        EXPECT_EQ(Preferences().GameId(), kept ? "g" : "null");
        EXPECT_EQ(Disk->Saved.contains("session"), kept);
        EXPECT_EQ(Preferences().HasUserRating(), kept);
        EXPECT_EQ(Preferences().UserAvatar() != nullptr, kept);
    }
}

TEST_F(PreferencesTest, TheDocumentIsSavedAtTheSavePointsOnly) {
    Engine& engine = Engine::Current();
    // Leaving and returning from a pause both save, but of the focus changes only the loss does.
    // The rows that use engine all stand before the restart, so none needs that reference
    // afterwards.
    const std::pair<std::function<void()>, bool> moments[] = {
        {[&] { Advance(1); }, false},
        {[&] { engine.SetPaused(true); }, true},
        {[&] { engine.SetPaused(false); }, true},
        {[&] { engine.SetFocused(false); }, true},
        {[&] { engine.SetFocused(true); }, false},
        {[&] { Restart(); }, true},
        {[&] { Preferences().DestroyImmediate(); }, true},
    };
    int moment = 0;
    for (const auto& [happen, saves] : moments) {
        // Each moment gets an id of its own, so the saved document can match only if this very
        // moment wrote it.
        const std::string id = std::to_string(++moment);
        Preferences().SetGameId(id);
        happen();
        EXPECT_EQ(SavedDocument()["game id"] == id, saves) << "moment " << id;
    }
    // The one second is the Advance(1) of the first moment.
    EXPECT_TRUE(Logs.Contains("Preference manager destroyed after 1 seconds"));
}

TEST_F(PreferencesTest, CountersStoreTheirDefaultOnTheFirstRead) {
    const struct {
        const char* Key;
        int Default;
        int (Prefs::*Get)();
        void (Prefs::*Set)(int);
    } entries[] = {
        {"license terms version", -1, &Prefs::LicenseTermsVersion, &Prefs::SetLicenseTermsVersion},
        {"rate app show counter", 0, &Prefs::RateAppShowCounter, &Prefs::SetRateAppShowCounter},
        {"last rating game result", 0, &Prefs::LastRatingGameResult, &Prefs::SetLastRatingGameResult},
        {"rating game win counter", 0, &Prefs::RatingGameWinCounter, &Prefs::SetRatingGameWinCounter},
        {"rating game counter", 0, &Prefs::RatingGameCounter, &Prefs::SetRatingGameCounter},
        {"cards sorting", 0, &Prefs::CardsSorting, &Prefs::SetCardsSorting},
        {"score list type", 1, &Prefs::ScoreListType, &Prefs::SetScoreListType},
    };
    Prefs& preferences = Preferences();
    for (const auto& [key, initial, get, set] : entries) {
        SCOPED_TRACE(key);
        EXPECT_EQ((preferences.*get)(), initial);
        // The fallback 99 differs from every default in the table, so a match proves that the
        // getter above stored its default.
        EXPECT_EQ(Store().GetInt(key, 99), initial);
        (preferences.*set)(7);
        EXPECT_EQ((preferences.*get)(), 7);
    }

    EXPECT_TRUE(preferences.CardsSortingGroups());
    EXPECT_EQ(Store().GetInt("cards sorting groups"), 1);
    preferences.SetCardsSortingGroups(false);
    EXPECT_FALSE(preferences.CardsSortingGroups());

    EXPECT_EQ(preferences.CurrentAuthPlatform(), AuthType::none);
    // Unlike the counters, reading the platform stores nothing; its key appears only once a value
    // is set.
    EXPECT_FALSE(Store().HasKey("current auth platform"));
    preferences.SetCurrentAuthPlatform(AuthType::device_id);
    EXPECT_EQ(Store().GetInt("current auth platform"), 13);
}

// The default is written on the first read, as ISO text without a time zone. Text that cannot be
// parsed yields the fixed fallback date, not an error and not a new default.
TEST_F(PreferencesTest, TheTokenDateStartsTwoDaysBack) {
    EXPECT_EQ(Preferences().LastTokenUpdate(), Service<Clock>().UtcNow() - 48h);
    EXPECT_EQ(Store().GetString("last token update"), "2023-12-30T12:00:00");
    Store().SetString("last token update", "yesterday");
    EXPECT_EQ(Preferences().LastTokenUpdate(), ParseHelper::FallbackDate);
}

TEST_F(PreferencesTest, ASessionIsReadWholeAndStoredInPart) {
    EXPECT_FALSE(Preferences().HasSession());
    EXPECT_EQ(Preferences().Session().UserId, "");

    // A numeric user_id becomes text and the league given as "3" becomes gold, so the parser
    // accepts either form for these fields.
    const QSession session(
        R"({"data": {"user_id": 7, "jwt": "t", "ios_sub": "s", "avatar_thumb": "a", "username": "Anna",
        "league": "3", "division": 4, "rating": 5, "legacy_coins": 6, "legacy_chips": 8, "delete_status": 2}})");
    EXPECT_THAT(session, testing::FieldsAre("7", "t", "s", "a", "Anna", QLeague::gold, 4, 5, 6, 8, 2));
    Preferences().SetSession(session);
    Preferences().SetHasSession(true);
    EXPECT_EQ(Store().GetString("session"),
              R"({"data":{"user_id":"7", "jwt":"t", "ios_sub":"s", "avatar_thumb":"a"}})");
    // Only four fields are stored, so the rest come back as defaults: no name, newbie, division 1
    // and zeros. Code that needs the rating or coins cannot take them from a stored session.
    EXPECT_THAT(Preferences().Session(), testing::FieldsAre("7", "t", "s", "a", "", QLeague::newbie, 1, 0, 0, 0, 0));

    // Clearing the flag removes the stored session itself.
    Preferences().SetHasSession(false);
    EXPECT_FALSE(Store().HasKey("session"));
}

TEST_F(PreferencesTest, CachedRecordsAreAbsentUntilSetAndComeBackUnchanged) {
    EXPECT_FALSE(Preferences().GetServerProductList() || Preferences().DlcList() || Preferences().UserSkins() ||
                 Preferences().CurrentProfileKey());
    // The odd spaces are deliberate: they come back exactly, so these two lists are stored as the
    // received text and not written anew from parsed JSON.
    Preferences().SetServerProductList(ServerProductList(R"({ "unread": 1 })"));
    Preferences().SetDlcList(DlcPacksList(R"({"data":[ ]})"));
    Preferences().SetUserSkins(UserSkinsDTO(R"({"data": [{"skin_id": 5, "series_num": 2}]})"));
    Preferences().SetUserRating(UserRating(std::string_view(R"({"data": {"id": "u1"}})")));
    Preferences().SetCurrentProfileKey("guest");
    Preferences().SetSingleplayerSave("game");
    Restart();

    EXPECT_EQ(Preferences().GetServerProductList().value().ToString(), R"({ "unread": 1 })");
    EXPECT_EQ(Preferences().DlcList().value().ToString(), R"({"data":[ ]})");
    EXPECT_THAT(Preferences().UserSkins().value().List, ElementsAre(testing::FieldsAre("5", 2)));
    EXPECT_EQ(Preferences().GetUserRating().Id, "u1");
    EXPECT_EQ(Preferences().CurrentProfileKey(), "guest");
    EXPECT_EQ(Preferences().SingleplayerSave(), "game");
    // These are all the keys on disk, so an extra record would fail here. The profile key is the
    // one stored as "ios keychain key".
    EXPECT_THAT(Disk->Saved,
                ElementsAre(testing::Key("dlc list"), testing::Key("ios keychain key"), testing::Key("preferences"),
                            testing::Key("server product list"), testing::Key("singleplayer save"),
                            testing::Key("user rating"), testing::Key("user skins")));

    Preferences().SetUserRating(std::nullopt);
    EXPECT_FALSE(Preferences().HasUserRating());
}

TEST_F(PreferencesTest, VolumesAreWholePercentsWithHalvesToEven) {
    EXPECT_EQ(Preferences().MusicVolume(), 0.5f);
    // Volumes are kept under keys ending in "2", apart from the "music volume" of the reset
    // document.
    EXPECT_EQ(Document()["music volume 2"], "50");
    // 0.125 is 12.5 percent and goes to the even 12, while 0.555 is 55.5 and goes to 56. Values
    // outside 0 to 1 are clamped, and this has to happen before the conversion to int, which is
    // undefined in C++ for 1e30 or NaN. NaN counts as 0.
    const std::pair<float, int> cases[] = {{0.125f, 12}, {0.555f, 56}, {1.7f, 100}, {-0.2f, 0}, {1e30f, 100}, {NAN, 0}};
    for (const auto& [volume, percent] : cases) {
        Preferences().SetSoundVolume(volume);
        EXPECT_EQ(Document()["sounds volume 2"], std::to_string(percent)) << volume;
        EXPECT_EQ(Preferences().SoundVolume(), percent / 100.0f);
    }
}

TEST_F(PreferencesTest, FlagsAreReadLeniently) {
    // Case does not matter, and an unknown word such as "yes" reads as true. Empty text reads as
    // false, although a missing key would give the haptic default of true.
    const std::pair<const char*, bool> cases[] = {{"TRUE", true}, {"yes", true}, {"fAlse", false}, {"", false}};
    for (const auto& [text, flag] : cases) {
        RestartWith("haptic_enabled", text);
        EXPECT_EQ(Preferences().IsHapticEnabled(), flag) << text;
    }
}

TEST_F(PreferencesTest, LazyDefaultsAndChoicesLandUnderTheirKeys) {
    Prefs& preferences = Preferences();
    // Taken before the getters run, because reading them already adds their defaults to the
    // document.
    const Json before = Document();
    EXPECT_TRUE(preferences.IsHapticEnabled());
    EXPECT_FALSE(preferences.IsInviteInfoShowed());
    EXPECT_EQ(preferences.LastSendedLanguage(), QLanguage::None);
    EXPECT_EQ(preferences.CurrentCardBack(), "card_back_standard");
    preferences.SetSoundsEnabled(false);
    preferences.SetQualityIndex(1);
    preferences.SetSingleplayerEnabled(true);
    preferences.SetSingleplayerHasSave(true);
    preferences.SetSingleplayerGameOptions("continue");

    Json expected = before;
    // A merge patch goes into the nested object member by member, so the other singleplayer
    // entries keep their reset values. Comparing whole documents also catches a key that should
    // not have been written.
    expected.merge_patch(Json::parse(R"({"haptic_enabled": "True", "is_invite_info_showed": "False",
        "last sended language": "None", "current card back": "card_back_standard", "sounds enabled": "False",
        "quality": "1", "singleplayer": {"enabled": "True", "hasSave": "True", "gameOptions": "continue"}})"));
    EXPECT_EQ(Document(), expected);
}

TEST_F(PreferencesTest, RecentListsKeepTheNewestWithoutDuplicates) {
    // Six phrases are kept, newest first. After "7" the list is 7 6 5 4 3 2, with "1" pushed out;
    // adding "4" again moves it to the front and drops nothing.
    for (const char* id : {"1", "2", "3", "4", "5", "6", "7", "4"})
        Preferences().AddLastChatPhrase(id);
    EXPECT_THAT(Preferences().LastChatPhrases(), ElementsAre("4", "7", "6", "5", "3", "2"));

    for (int i = 0; i < 33; ++i) {
        Preferences().AddLastChatSmile("smile" + std::to_string(i));
        Preferences().AddLastChatGift("gift" + std::to_string(i));
    }
    // Of smile0 to smile32 only the oldest is gone, so the limit is 32, for gifts as well.
    EXPECT_EQ(Json::parse(Store().GetString("last_smiles_list")).back(), "smile1");
    EXPECT_EQ(Json::parse(Store().GetString("last_gifts_list")).back(), "gift1");
}

TEST_F(PreferencesTest, ASkinStaysOnlyIfOwnedOrFreeOnceBothCachesAreKnown) {
    const UserSkinsDTO owned(R"({"data": [{"skin_id": "1"}]})");
    Preferences().SetCurrentDeck("anything");
    Preferences().SetUserSkins(owned);
    // With only the owned skins known, nobody can tell whether the name exists, so it is left
    // alone.
    EXPECT_EQ(Preferences().CurrentDeck(), "anything");

    Preferences().SetServerProductList(ServerProductList(R"({"skins": [{"id": "1", "codename": "owned"},
        {"id": "2", "codename": "free", "default": true}, {"id": "3", "codename": "unpaid", "default": null}]})"));
    // Now the other half: the product list is known and the owned skins are not, and again the
    // deck stays.
    Store().DeleteKey("user skins");
    Restart();
    EXPECT_EQ(Preferences().CurrentDeck(), "anything");

    Preferences().SetUserSkins(owned);
    // "owned" is in the user's list by id, and "free" is marked default. "unpaid" has a null
    // default, which does not count as free, and "gone" is not in the product list.
    const std::pair<const char*, bool> cases[] = {{"owned", true}, {"free", true}, {"unpaid", false}, {"gone", false}};
    for (const auto& [codename, stays] : cases) {
        Preferences().SetCurrentDeck(codename);
        Preferences().SetCurrentTable(codename);
        EXPECT_EQ(Preferences().CurrentDeck(), stays ? codename : "deck_standard");
        EXPECT_EQ(Preferences().CurrentTable(), stays ? codename : "table_standard");
    }
    // The getter writes the replacement back, so the refused name does not return later.
    EXPECT_EQ(Document()["current deck"], "deck_standard");
}

TEST_F(PreferencesTest, TheCardBackOfTheDeckInUseIsFreeWithIt) {
    // The user owns only the deck, id 1. Its linked_skin lets card_back_mine through although id 2
    // is not owned.
    Preferences().SetServerProductList(ServerProductList(R"({"skins": [
        {"id": "1", "codename": "deck_mine", "type": 1, "linked_skin": "card_back_mine"},
        {"id": "2", "codename": "card_back_mine", "type": 2}, {"id": "3", "codename": "card_back_other", "type": 2}]})"));
    Restart();
    Preferences().SetUserSkins(UserSkinsDTO(R"({"data": [{"skin_id": "1"}]})"));
    Preferences().SetCurrentDeck("deck_mine");
    for (const auto& [codename, stays] : {std::pair{"card_back_mine", true}, std::pair{"card_back_other", false}}) {
        Preferences().SetCurrentCardBack(codename);
        EXPECT_EQ(Preferences().CurrentCardBack(), stays ? codename : "card_back_standard") << codename;
    }
    // The right to the card back is checked when it is read, against the deck then in use, so
    // changing the deck alone is enough to lose it.
    Preferences().SetCurrentCardBack("card_back_mine");
    Preferences().SetCurrentDeck("deck_standard");
    EXPECT_EQ(Preferences().CurrentCardBack(), "card_back_standard") << "another deck does not bring it";
}

TEST_F(PreferencesTest, TheFirstLanguageFollowsTheSystem) {
    const std::pair<const char*, const char*> cases[] = {{"Georgian", "Georgian"},
                                                         {"Russian", "Russian"},
                                                         {"Belarusian", "Russian"},
                                                         {"Ukrainian", "Russian"},
                                                         {"Unknown", "English"}};
    for (const auto& [system, chosen] : cases) {
        // The store is emptied after the restart, which would otherwise save the old language
        // again. The system language is set before the first read, because that read makes the
        // choice.
        Restart();
        Store().DeleteAll();
        UseSystemLanguage(system);
        EXPECT_EQ(EnumName(Preferences().CurrentLanguage()), chosen) << system;
        EXPECT_EQ(Service<Localization>().CurrentLanguage(), chosen) << system;
        EXPECT_EQ(Document()["language"], chosen) << system;
    }
}

TEST_F(PreferencesTest, AChosenLanguageHoldsFromTheNextStartAndAnUnknownOneIsChosenAgain) {
    Preferences().SetCurrentLanguage(QLanguage::Georgian);
    Restart();
    UseSystemLanguage("Russian");
    // Init alone must apply the stored language; nothing has read CurrentLanguage since the
    // restart. Georgian wins over the Russian system.
    Registry().Init();
    EXPECT_EQ(Service<Localization>().CurrentLanguage(), "Georgian");

    RestartWith("language", "Elvish");
    EXPECT_EQ(Preferences().CurrentLanguage(), QLanguage::English);
}

TEST_F(PreferencesTest, TheAvatarIsAFileMirroredByAFlag) {
    Preferences().SetUserAvatar(Picture);
    Restart();
    ASSERT_TRUE(Preferences().UserAvatar());
    EXPECT_EQ(Preferences().UserAvatar()->Pixels, Picture->Pixels);
    EXPECT_EQ(Store().GetInt("has user avatar"), 1);

    // The flag still says there is an avatar, but the file cannot be decoded. The getter then
    // returns null.
    Service<DataFolder>().Write("avatar.png", "torn");
    EXPECT_FALSE(Preferences().UserAvatar());

    Preferences().SetUserAvatar(nullptr);
    EXPECT_FALSE(std::filesystem::exists(Folder / "avatar.png"));
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Store().GetInt("has user avatar", -1), 0);
    EXPECT_TRUE(Logs.Contains("UserPreferenceManager Set UserAvatar. avatar is null: True"));
}

TEST_F(PreferencesTest, ANotificationIsNewOncePerRun) {
    EXPECT_TRUE(Preferences().CheckNotificationRef(7));
    EXPECT_FALSE(Preferences().CheckNotificationRef(7));
    // The refs seen are held in memory only, so a restart makes the same one new again.
    Restart();
    EXPECT_TRUE(Preferences().CheckNotificationRef(7));
}

TEST_F(PreferencesTest, TheRefsSeenAreTheLastFewOnlySoTheirMemoryStaysSmall) {
    constexpr int remembered = static_cast<int>(UserPreferenceManager::RememberedRefs);
    for (int ref = 1; ref <= remembered; ++ref)
        ASSERT_TRUE(Preferences().CheckNotificationRef(ref));
    // This question must not renew the place of ref 1: two lines on it has been forgotten for
    // remembered + 1, so refs leave in the order they came, not by last use.
    EXPECT_FALSE(Preferences().CheckNotificationRef(1)) << "the oldest is still known";
    EXPECT_TRUE(Preferences().CheckNotificationRef(remembered + 1));
    EXPECT_TRUE(Preferences().CheckNotificationRef(1)) << "forgotten for the newest";
    EXPECT_FALSE(Preferences().CheckNotificationRef(remembered + 1));
    // Far more refs than are remembered push out everything earlier, so 2 is new again while the
    // very last is still known.
    for (int ref = 0; ref < 100'000; ++ref)
        Preferences().CheckNotificationRef(1'000'000 + ref);
    EXPECT_TRUE(Preferences().CheckNotificationRef(2));
    EXPECT_FALSE(Preferences().CheckNotificationRef(1'000'000 + 99'999));
}

} // namespace
} // namespace qv::test
