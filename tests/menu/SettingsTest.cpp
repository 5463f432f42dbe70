/*
 * Works through the rows of the settings popup, checking each change in up to three places: the
 * widget, the stored preferences with the cached profile, and the requests the back end received.
 * Rows that belong to the device write the preferences directly, while profile rows in the menu
 * wait for an accepted answer. With a table present the same switches act at once and send nothing
 * over HTTP. Tests that change stored values behind a row's back refresh that row or reopen the
 * popup before they look at it.
 */
#include "MenuFixture.h"
#include "accounts/AuthManager.h"
#include "core/audio/AudioManager.h"
#include "core/device/HapticManager.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"
#include "menu/services/OwnProfileBlock.h"
#include "menu/settings/SendLocalization.h"
#include "menu/settings/SetProfileSettings.h"
#include "platform/graphics/Texture.h"
#include "platform/native/Clipboard.h"
#include "platform/text/Localization.h"
#include "server/ServerHarness.h"
#include "table/Quorvane.h"
#include "table/menu/AudioSetSettings.h"
#include "table/menu/CardsSortingsSettings.h"
#include "table/menu/GameChatSetSettings.h"
#include "table/menu/HapticSetSettings.h"
#include "table/menu/NotificationsSetSettings.h"
#include "table/menu/ScoreListSettings.h"
#include "table/menu/SetQualityIndex.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// The settings popup of the menu, signed in against the scripted back end over loopback.
class SettingsTest : public MenuFixture<ServerHarness> {
protected:
    SettingsTest() {
        user = server->Data().CreateUser("Ann");
        StoreSession(user.Id, server->TokenFor(user.Id));
        // The rows are compared with English texts such as "By suit", so the language is fixed
        // before the menu loads.
        Localize("English");
    }

    void Localize(const char* language) { Service<Localization>().SetCurrentLanguage(language); }

    void Open() {
        LoadMenu();
        ASSERT_TRUE(PumpUntil([] { return Managers::Instance()->Auth()->IsAuthorized(); }));
        Press("Canvas/Home/Container/Buttons/Settings");
        Step(30);
        ASSERT_TRUE(Popup().IsOpen());
    }

    // Closes the popup and opens it again, so that every row becomes active again.
    void Reopen() {
        PopupController::Instance->HideImmediatelyPopup(PopupType::Settings);
        Step();
        PopupController::Instance->ShowImmediatelyPopup(PopupType::Settings);
        Step();
    }

    // The return type needs its namespace, because inside the class the method's name hides the
    // type.
    qv::Popup& Popup() { return *PopupController::Instance->GetPopup(PopupType::Settings); }
    // Finds a row by its component type anywhere below the popup. A missing row throws, which ends
    // the test there instead of going on with a null pointer.
    template <class T>
    T& Row() {
        T* row = Popup().GetGameObject().GetComponentInChildren<T>(true);
        if (!row)
            throw std::runtime_error("no such row");
        return *row;
    }

    // The cached profile with one change.
    void Cache(const std::function<void(UserRating&)>& change) {
        UserRating cached = Preferences().GetUserRating();
        change(cached);
        Preferences().SetUserRating(cached);
    }
    UserRating Cached() { return Preferences().GetUserRating(); }

    std::size_t Sent(std::string_view path) { return RequestsTo(path).size(); }
    // Gives an empty string when nothing was sent to the path, so a comparison fails plainly
    // instead of reading the end of an empty list.
    std::string LastBody(std::string_view path) {
        const auto requests = RequestsTo(path);
        return requests.empty() ? "" : requests.back().Body;
    }

    server::User user;
};

TEST_F(SettingsTest, TheHandSortingRowFlipsTheOrderAndShowsItsName) {
    struct Case {
        int Stored;
        int After;
        const char* Shown; // After the click.
    };
    // A stored 1 turns into 0, and the other values end at 1, also 2 and -3, which are not among
    // the orders the row itself stores.
    const Case cases[] = {{0, 1, "By suit"}, {1, 0, "By suit, reversed"}, {2, 1, "By suit"}, {-3, 1, "By suit"}};
    Open();
    auto& row = Row<CardsSortingsSettings>();
    for (const Case& c : cases) {
        Preferences().SetCardsSorting(c.Stored);
        // The preference was written past the row, so the row is brought up to date before the
        // click.
        row.UpdateSortingValue();
        row.ClickSwitchSorting();
        EXPECT_EQ(Preferences().CardsSorting(), c.After) << c.Stored;
        EXPECT_EQ(row.SortingValue->GetText(), c.Shown) << c.Stored;
    }
    Preferences().SetCardsSortingGroups(true);
    row.ClickSwitchGroups();
    EXPECT_FALSE(Preferences().CardsSortingGroups());
    EXPECT_FALSE(row.GroupsToggle->IsOn());
}

TEST_F(SettingsTest, TheScoreListRowCyclesTheStylesAndKeepsTheLabelOfAnUnknownOne) {
    struct Case {
        int Stored;
        const char* ShownBefore; // Empty: the label stays as it was.
        int After;
        const char* ShownAfter;
    };
    // The styles run 0, 1, 2 and back to 0. The stored 5 has no name: the label stays, and the
    // click starts the cycle again at 0.
    const Case cases[] = {{0, "Simple", 1, "Standard"},
                          {1, "Standard", 2, "Alternative"},
                          {2, "Alternative", 0, "Simple"},
                          {5, "", 0, "Simple"}};
    Open();
    auto& row = Row<ScoreListSettings>();
    EXPECT_FALSE(row.ScoreListControl) << "the menu has no score list";
    for (const Case& c : cases) {
        // A marker that is no style name, so that a label left alone can be told from one written
        // again.
        row.ListValue->SetText("was");
        Preferences().SetScoreListType(c.Stored);
        row.UpdateValue();
        // Looks at the first character of the expected text: for the stored 5 it is the
        // terminator, so the marker "was" is expected.
        EXPECT_EQ(row.ListValue->GetText(), *c.ShownBefore ? c.ShownBefore : "was") << c.Stored;
        row.ClickSwitch();
        EXPECT_EQ(Preferences().ScoreListType(), c.After) << c.Stored;
        EXPECT_EQ(row.ListValue->GetText(), c.ShownAfter) << c.Stored;
    }
}

// Runs the same steps on both sliders. The audio manager holds the exact slider value while the
// preferences hold it rounded to whole percents, so the two can differ, and a slider moved to the
// value the audio already has must leave the preference alone.
TEST_F(SettingsTest, TheVolumeSlidersStoreWholePercentsAndNothingForTheCurrentValue) {
    Open();
    auto& row = Row<AudioSetSettings>();
    AudioManager& audio = *Registry().Audio();
    struct Case {
        Slider* Control;
        std::function<float()> Stored;
        std::function<void(float)> StoreAside;
    };
    const Case cases[] = {
        {row.MusicSlider.Get(), [&] { return Preferences().MusicVolume(); },
         [&](float v) { Preferences().SetMusicVolume(v); }},
        {row.SoundSlider.Get(), [&] { return Preferences().SoundVolume(); },
         [&](float v) { Preferences().SetSoundVolume(v); }},
    };
    for (const Case& c : cases) {
        // 0.125 is exact in binary, so it is a true tie between 12 and 13 percent, and the even 12
        // is stored as 0.12.
        c.Control->SetValue(0.125f);
        EXPECT_FLOAT_EQ(c.Stored(), 0.12f) << "half a percent goes to the even one";
        // Stored aside from the audio manager: moving to the audio's own value must not write it over.
        c.StoreAside(0.3f);
        // The detour over 0.2 changes the audio's value, so the way back to 0.125 is a real change
        // and replaces the 0.3.
        c.Control->SetValue(0.2f);
        c.Control->SetValue(0.125f);
        EXPECT_FLOAT_EQ(c.Stored(), 0.12f);
        c.StoreAside(0.3f);
        // Moves only the slider; the audio stays at 0.125. The next SetValue is then a change for
        // the slider but not for the audio, and the 0.3 has to survive it.
        c.Control->SetValueWithoutNotify(0.4f);
        c.Control->SetValue(0.125f);
        EXPECT_FLOAT_EQ(c.Stored(), 0.3f) << "the current value stores nothing";
    }
    // The audio keeps the unrounded value, although 0.12 was stored.
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.125f);
}

// On and Off only swap which of the two buttons can be pressed. The choice does not outlast the
// popup: after each reopening the On button can be pressed again, whichever of the two was called
// last.
TEST_F(SettingsTest, TheQualityButtonsAlwaysComeBackToTheFullLevelAndVibrationFlips) {
    Open();
    auto& quality = Row<SetQualityIndex>();
    EXPECT_TRUE(quality.OnButton->Interactable());
    EXPECT_FALSE(quality.OffButton->Interactable());
    quality.On();
    EXPECT_FALSE(quality.OnButton->Interactable());
    EXPECT_TRUE(quality.OffButton->Interactable());
    quality.Off();
    Reopen();
    EXPECT_TRUE(quality.OnButton->Interactable()) << "the device keeps the full level";
    EXPECT_FALSE(quality.OffButton->Interactable());
    quality.On();
    Reopen();
    EXPECT_TRUE(quality.OnButton->Interactable());

    auto& haptic = Row<HapticSetSettings>();
    // Read rather than assumed, so that the test holds whichever state the haptic setting starts
    // in.
    const bool before = HapticManager::IsHapticEnabled();
    EXPECT_EQ(haptic.Toggle->IsOn(), before);
    Press(haptic.Toggle->GetGameObject());
    EXPECT_EQ(HapticManager::IsHapticEnabled(), !before);
    EXPECT_EQ(haptic.Toggle->IsOn(), !before);
}

// Without a table the row sends a request and changes the cached profile only after a good answer.
// A press made while a request is running is dropped.
TEST_F(SettingsTest, InTheMenuTheSwitchesMoveOnlyWhenTheBackEndAccepts) {
    Open();
    auto& chat = Row<GameChatSetSettings>();
    auto& notifications = Row<NotificationsSetSettings>();
    // Both switches must start as allowed, since the bodies expected below ask for turning them
    // off.
    ASSERT_TRUE(Cached().IsGameChatAllowed());
    ASSERT_TRUE(Cached().IsNotificationsAllowed());

    server->Answer("/api/users/game_chat", {.Status = 500, .Body = R"({"error":"x","code":0})"});
    // Two clicks in a row, before any answer can be handled, must give one request.
    chat.ClickSwitchAllowGameChat();
    chat.ClickSwitchAllowGameChat();
    ASSERT_TRUE(PumpUntil([&] { return Logs.Count("game_chat finished") >= 1; }));
    Step(3);
    EXPECT_EQ(Sent("/api/users/game_chat"), 1u) << "the second press waits for the answer";
    EXPECT_TRUE(Cached().IsGameChatAllowed()) << "a failure changes nothing";
    EXPECT_TRUE(chat.GameChatToggle->IsOn());

    // Hands the path back to the server's own handling, which accepts the change.
    server->ClearAnswer("/api/users/game_chat");
    chat.ClickSwitchAllowGameChat();
    ASSERT_TRUE(PumpUntil([&] { return !Cached().IsGameChatAllowed(); }));
    EXPECT_EQ(LastBody("/api/users/game_chat"), "value=0");
    EXPECT_FALSE(chat.GameChatToggle->IsOn());

    notifications.ClickSwitchAllowNotifications();
    ASSERT_TRUE(PumpUntil([&] { return !Cached().IsNotificationsAllowed(); }));
    EXPECT_EQ(LastBody("/api/notifications/is_notifications_allowed"), "value=0");
    EXPECT_FALSE(notifications.Toggle->IsOn());
}

// Follows the gifts switch through the warning: going back, confirming with a refused answer,
// confirming with an accepted one, and turning gifts on again. Only the way to off passes through
// the warning, and the profile block is redrawn only for an accepted change.
TEST_F(SettingsTest, TurningGiftsOffAsksFirstAndTurningThemOnDoesNot) {
    int redrawn = 0;
    Open();
    // After the menu's own block filled the slot.
    OwnProfileBlock::UpdateProfileFromCache = [&] { ++redrawn; };
    auto& chat = Row<GameChatSetSettings>();
    ASSERT_TRUE(Cached().IsVirtualGiftsAllowed());

    // The warning takes the place of the main content and its background, and the setting itself
    // is untouched until the confirmation.
    chat.ClickSwitchAllowVirtualGifts();
    EXPECT_TRUE(chat.WarningContent->ActiveSelf());
    EXPECT_FALSE(chat.MainContent->ActiveSelf());
    EXPECT_FALSE(chat.MainBackground->ActiveSelf());
    Step(5);
    EXPECT_EQ(Sent("/api/users/virtual_gifts"), 0u) << "nothing goes before the warning is confirmed";
    Press(chat.WarningContent->Find("Back")->GetComponent<Button>()->GetGameObject());
    EXPECT_FALSE(chat.WarningContent->ActiveSelf());
    EXPECT_TRUE(chat.MainContent->ActiveSelf());

    chat.ClickSwitchAllowVirtualGifts();
    server->Answer("/api/users/virtual_gifts", {.Status = 500, .Body = R"({"error":"x","code":0})"});
    Press(chat.WarningContent->Find("Turn Off")->GetComponent<Button>()->GetGameObject());
    ASSERT_TRUE(PumpUntil([&] { return Logs.Count("virtual_gifts finished") >= 1; }));
    Step(3);
    EXPECT_TRUE(chat.WarningContent->ActiveSelf()) << "a failure leaves the warning open";
    EXPECT_TRUE(Cached().IsVirtualGiftsAllowed());

    server->ClearAnswer("/api/users/virtual_gifts");
    Press(chat.WarningContent->Find("Turn Off")->GetComponent<Button>()->GetGameObject());
    ASSERT_TRUE(PumpUntil([&] { return !Cached().IsVirtualGiftsAllowed(); }));
    EXPECT_FALSE(chat.WarningContent->ActiveSelf());
    EXPECT_FALSE(chat.VirtualGiftsToggle->IsOn());
    // One redraw after a refused and an accepted confirmation, so the refusal caused none.
    EXPECT_EQ(redrawn, 1);

    // Two requests have gone out by now, the refused one and the accepted one, so the next is
    // counted from here.
    const std::size_t before = Sent("/api/users/virtual_gifts");
    chat.ClickSwitchAllowVirtualGifts();
    EXPECT_FALSE(chat.WarningContent->ActiveSelf()) << "turning on does not ask";
    ASSERT_TRUE(PumpUntil([&] { return Cached().IsVirtualGiftsAllowed(); }));
    EXPECT_EQ(Sent("/api/users/virtual_gifts"), before + 1);
    EXPECT_EQ(LastBody("/api/users/virtual_gifts"), "value=1");
    // The slot outlives the test and its lambda refers to a local counter, so it is emptied before
    // that counter goes out of scope.
    OwnProfileBlock::UpdateProfileFromCache = nullptr;
}

// The presence of a Quorvane instance switches the rows from requests to direct changes. Each
// accepted change is then followed by half a second in which the same switch ignores input.
TEST_F(SettingsTest, AtTheTableTheSwitchesGoToTheGameAtOnceAndHoldForHalfASecond) {
    Open();
    auto& table = Spawn<Quorvane>("Table");
    // The spawned table gets one frame before its instance is expected.
    Step();
    ASSERT_TRUE(Quorvane::Instance);
    auto& chat = Row<GameChatSetSettings>();

    chat.ClickSwitchAllowGameChat();
    EXPECT_FALSE(Cached().IsGameChatAllowed()) << "at once";
    EXPECT_FALSE(chat.GameChatToggle->IsOn());
    Advance(0.4);
    // Ignored at 0.4 s. The click 0.2 s later, at 0.6 s, is accepted, so an ignored click does not
    // start the hold anew.
    chat.ClickSwitchAllowGameChat();
    EXPECT_FALSE(Cached().IsGameChatAllowed()) << "a second click within 0.5 s is ignored";
    Advance(0.2);
    chat.ClickSwitchAllowGameChat();
    EXPECT_TRUE(Cached().IsGameChatAllowed());

    // Comes right after an accepted chat click and still works, so the two switches are held
    // separately.
    chat.ClickSwitchAllowVirtualGifts();
    ASSERT_TRUE(chat.WarningContent->ActiveSelf());
    // Takes the part of confirming the warning: the value changes and the warning closes in the
    // same call, with no answer to wait for.
    chat.SetValue(false);
    EXPECT_FALSE(Cached().IsVirtualGiftsAllowed());
    EXPECT_FALSE(chat.WarningContent->ActiveSelf());
    // Called with no time in between, so it falls into the hold of the change just made; after 0.6
    // s the same call goes through.
    chat.SetValue(true);
    EXPECT_FALSE(Cached().IsVirtualGiftsAllowed()) << "held";
    Advance(0.6);
    chat.SetValue(true);
    EXPECT_TRUE(Cached().IsVirtualGiftsAllowed());

    // Some frames pass first, so that a request sent by mistake would be recorded.
    Step(10);
    EXPECT_EQ(Sent("/api/users/game_chat"), 0u);
    EXPECT_EQ(Sent("/api/users/virtual_gifts"), 0u);
    // The table was spawned by this test, so the test also takes it down.
    table.GetGameObject().DestroyImmediate();
}

TEST_F(SettingsTest, TheNameFilterKeepsLettersOnlyAndSendsNothingWhenNoneAreLeft) {
    struct Case {
        const char* Typed;
        const char* Kept;
    };
    // Digits, spaces and signs are dropped, the first letter left becomes a capital and the others
    // small, and the name is cut after 11 letters: 15 typed letters end at k. Ё does not pass the
    // filter, so Л moves to the front and takes the capital. Georgian text comes through
    // unchanged.
    const Case cases[] = {{"  jo-hn 123", "John"},
                          {"ЁЛКА", "Лка"},
                          {"abcdefghijklmno", "Abcdefghijk"},
                          {"ნინო", "ნინო"},
                          {"12 -- 34!", ""}};
    Open();
    auto& profile = Row<SetProfileSettings>();
    for (const Case& c : cases) {
        profile.UsernameInput->SetText(c.Typed);
        EXPECT_EQ(profile.UsernameInput->GetText(), c.Kept) << c.Typed;
    }
    // Puts the raw text in without running the input's filter, so SetUsername itself meets a name
    // with no letters and must send nothing.
    profile.UsernameInput->SetTextWithoutNotify("12 -- 34!");
    profile.SetUsername();
    Step(10);
    EXPECT_EQ(Sent("/api/users/username"), 0u);
}

// A name that was not changed before has its own button, which opens the panel. A refused name
// leaves the panel open with a hint, and an accepted one closes it and switches to the ordinary
// change button.
TEST_F(SettingsTest, ARefusedNameResetsTheInputAndShowsTheOffensiveHint) {
    Open();
    auto& profile = Row<SetProfileSettings>();
    ASSERT_TRUE(profile.FirstUsernameButton->GetGameObject().ActiveSelf()) << "never changed";
    ASSERT_FALSE(profile.UsernameButton->GetGameObject().ActiveSelf());
    Press(profile.FirstUsernameButton->GetGameObject());
    EXPECT_TRUE(profile.ChangeUsername->ActiveSelf());

    struct Case {
        int Code;
        const char* Input; // After the answer.
        bool Offensive;
    };
    // Code 14 puts the old name back and shows the offensive hint. Any other refusal, here code 3,
    // keeps the typed name and the other hint.
    const Case cases[] = {{14, "Ann", true}, {3, "Bert", false}};
    for (const Case& c : cases) {
        server->Answer("/api/users/username",
                       {.Status = 400, .Body = R"({"error":"x","code":)" + std::to_string(c.Code) + "}"});
        // The input's filter turns this into "Bert", which is why the kept name and the request
        // carry the capital.
        profile.UsernameInput->SetText("bert");
        profile.SetUsername();
        ASSERT_TRUE(PumpUntil([&] { return Logs.Count("username finished") >= 1; }));
        Step(3);
        // The wait above asks for one log line or more. Without the clearing, the second round
        // would be satisfied by the line of the first and look at the widgets too early.
        Logs.Clear();
        EXPECT_EQ(profile.UsernameInput->GetText(), c.Input) << c.Code;
        EXPECT_EQ(profile.HintPfofane->ActiveSelf(), c.Offensive) << c.Code;
        EXPECT_EQ(profile.HintOnce->ActiveSelf(), !c.Offensive) << c.Code;
        EXPECT_TRUE(profile.ChangeUsername->ActiveSelf()) << c.Code;
    }
    server->ClearAnswer("/api/users/username");
    profile.UsernameInput->SetText("bert");
    profile.SetUsername();
    // The flag is raised once the name has been accepted. The label follows at once, while the
    // cached profile keeps the old name for now.
    ASSERT_TRUE(PumpUntil([&] { return profile.NeedToUpdateProfile(); }));
    EXPECT_EQ(LastBody("/api/users/username"), "username=Bert");
    EXPECT_EQ(profile.UsernameLabel->GetText(), "Bert");
    EXPECT_FALSE(profile.ChangeUsername->ActiveSelf());
    EXPECT_FALSE(profile.FirstUsernameButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(profile.UsernameButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Cached().Username(), "Ann") << "fetched again when the block closes";
}

TEST_F(SettingsTest, BansDisableTheNameEditingAndThePhotoButton) {
    struct Case {
        bool BanName;
        bool BanAvatar;
        int Changes;
        bool Panel, First, Change, Editable, Photo;
    };
    // A banned name shows the panel with input and button disabled and neither of the buttons that
    // open it. A banned avatar disables the photo button alone. Two earlier changes bring up the
    // ordinary change button instead of the one for the first change.
    const Case cases[] = {{true, false, 0, true, false, false, false, true},
                          {false, true, 0, false, true, false, true, false},
                          {false, false, 2, false, false, true, true, true}};
    Open();
    auto& profile = Row<SetProfileSettings>();
    for (const Case& c : cases) {
        // Builds a whole profile record for the case, so nothing carries over from the case
        // before.
        Json record = {{"id", user.Id}, {"username", "Ann"}, {"ban_username", c.BanName},
                       {"ban_avatar", c.BanAvatar}, {"change_username_count", c.Changes}};
        Preferences().SetUserRating(UserRating(WriteJson(record)));
        // The rows read the cached profile when they become active, so the new record shows only
        // after reopening.
        Reopen();
        EXPECT_EQ(profile.ChangeUsername->ActiveSelf(), c.Panel) << c.BanName << c.BanAvatar << c.Changes;
        EXPECT_EQ(profile.FirstUsernameButton->GetGameObject().ActiveSelf(), c.First);
        EXPECT_EQ(profile.UsernameButton->GetGameObject().ActiveSelf(), c.Change);
        EXPECT_EQ(profile.UsernameInput->Interactable(), c.Editable);
        EXPECT_EQ(profile.UsernameOkButton->Interactable(), c.Editable);
        EXPECT_EQ(profile.PickAvatarButton->Interactable(), c.Photo);
    }
}

// The last reported language is stored and moves only when a report is accepted. Equality with it
// suppresses a report, and a difference that is left over makes the next sign-in send one.
TEST_F(SettingsTest, TheLanguageIsReportedOnceAndAFailedReportGoesAgainAtTheNextSignIn) {
    // Differs from the English chosen below, so that choice has something to report.
    Preferences().SetLastSendedLanguage(QLanguage::Russian);
    Open();
    auto& profile = Row<SetProfileSettings>();
    EXPECT_EQ(profile.LanguageDropdown->Value(), static_cast<int>(Preferences().CurrentLanguage()));

    profile.LanguageDropdown->SetValue(static_cast<int>(QLanguage::English));
    ASSERT_TRUE(PumpUntil([&] { return Preferences().LastSendedLanguage() == QLanguage::English; }));
    EXPECT_EQ(LastBody("/api/users/locale"), "locale=en");
    // Later reports are counted from here, whatever was sent while the menu opened.
    const std::size_t sent = Sent("/api/users/locale");
    profile.LanguageDropdown->SetValue(static_cast<int>(QLanguage::Russian));
    ASSERT_TRUE(PumpUntil([&] { return Preferences().LastSendedLanguage() == QLanguage::Russian; }));
    // Both ways of reporting are tried again with the language just accepted, and neither may
    // send.
    profile.ChangeLanguage(static_cast<int>(QLanguage::Russian));
    Find("Canvas").GetComponentInChildren<SendLocalization>()->SendLocale();
    Step(10);
    EXPECT_EQ(Sent("/api/users/locale"), sent + 1) << "the last reported language is not sent again";

    server->Answer("/api/users/locale", {.Status = 500, .Body = R"({"error":"x","code":0})"});
    profile.LanguageDropdown->SetValue(static_cast<int>(QLanguage::Georgian));
    // The report does go out, which makes two since the count was taken. Its failure leaves
    // Russian as the last reported language although Georgian is selected.
    ASSERT_TRUE(PumpUntil([&] { return Sent("/api/users/locale") == sent + 2; }));
    Step(5);
    EXPECT_EQ(LastBody("/api/users/locale"), "locale=ka");
    EXPECT_EQ(Preferences().LastSendedLanguage(), QLanguage::Russian);

    server->ClearAnswer("/api/users/locale");
    // Plays the next sign-in by raising its event with a good result. The language is not chosen
    // again, so the report must come from the difference that was left over.
    Managers::Instance()->Auth()->PassedAuthorization.Raise(HttpResponseResult({"/api/users/verify_token", {}}, {{200, {}}}));
    ASSERT_TRUE(PumpUntil([&] { return Preferences().LastSendedLanguage() == QLanguage::Georgian; }));
    EXPECT_EQ(LastBody("/api/users/locale"), "locale=ka");
}

// Changes the country and the photo while the popup is open and checks that the menu's profile is
// fetched when it closes, not at each change.
TEST_F(SettingsTest, CountryAndPhotoReachTheBackEndAndTheBlockRedrawsWhenItCloses) {
    int fetched = 0;
    Open();
    // After the menu's own block filled the slot.
    OwnProfileBlock::UpdateProfile = [&] { ++fetched; };
    auto& profile = Row<SetProfileSettings>();
    EXPECT_EQ(profile.CountryImage->GetSprite()->Name, "RUS") << "no country";

    profile.PickFlag->SetCountryCode("GEO");
    ASSERT_TRUE(PumpUntil([&] { return profile.NeedToUpdateProfile(); }));
    EXPECT_EQ(LastBody("/api/users/country"), "country=GEO");
    EXPECT_EQ(profile.CountryImage->GetSprite()->Name, "GEO");

    Texture picked{.Name = "picked", .Width = 8, .Height = 6};
    // Four bytes for each of the 8 by 6 pixels, 192 in all.
    picked.Pixels.assign(8 * 6 * 4, 0x99);
    const TexturePtr texture = std::make_shared<const Texture>(std::move(picked));
    profile.PickImageFinished(texture);
    ASSERT_TRUE(PumpUntil([&] { return Logs.Count("ProfileSettings PickImageFinished Success: True") == 1; }));
    const auto avatar = RequestsTo("/api/users/avatar");
    ASSERT_EQ(avatar.size(), 1u);
    EXPECT_THAT(avatar[0].Body, testing::HasSubstr("filename=\"avatar.png\""));
    // A PNG file starts with the byte 0x89 and the letters PNG, so the upload carries an encoded
    // image and not the raw pixels. The escape ends before the P, which is no hex digit.
    EXPECT_THAT(avatar[0].Body, testing::HasSubstr("\x89PNG"));

    // The same picture is sent again and refused; the code 101 of the answer has to turn up in the
    // log.
    server->Answer("/api/users/avatar", {.Status = 400, .Body = R"({"error":"x","code":101})"});
    profile.PickImageFinished(texture);
    ASSERT_TRUE(PumpUntil([&] { return Logs.Count("BAD BAD BAD Avatar") == 1; }));
    EXPECT_EQ(Logs.Count("ProfileSettings PickImageFinished Error.Code: 101"), 1);

    // Neither the accepted country nor the accepted photo has fetched the profile so far; closing
    // the popup then does it once for both.
    EXPECT_EQ(fetched, 0);
    PopupController::Instance->HideImmediatelyPopup(PopupType::Settings);
    Step();
    EXPECT_EQ(fetched, 1);
    OwnProfileBlock::UpdateProfile = nullptr;

    // The record behind this profile has no public id, so the plain user id goes to the clipboard.
    profile.CopyIdToClipboard();
    EXPECT_EQ(Service<Clipboard>().Text(), user.Id) << "the cached profile has no public id";
}

} // namespace
} // namespace qv::test
