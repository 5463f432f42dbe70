/*
 * Presses the rows of the in-game settings menu and checks the stored preferences, the switches
 * and the score list. The constructor builds a table with a recording score list, opens the menu
 * and then its settings, so each test starts on the open panel. Time has to be advanced between
 * presses, because the panels animate and the chat and gift switches hold for a moment after a
 * change.
 */
#include "TableFixture.h"
#include "core/device/HapticManager.h"
#include "core/selection/SimpleIOSToggle.h"
#include "platform/graphics/Screen.h"
#include "table/menu/GameChatSetSettings.h"
#include "table/menu/HapticSetSettings.h"
#include "table/menu/ScoreListSettings.h"
#include "table/menu/TableOverlayBuilders.h"

namespace qv::test {
namespace {

using platform::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

// The settings of the table's in-game menu over a running table controller, whose score list records.
class TableSettingsRowsTest : public TableJournal, public ClientHarness {
protected:
    // The user is stored and the score list attached before the menu is built. The journal is not
    // cleared at the end, because the first test expects the reload that opening the settings
    // causes.
    TableSettingsRowsTest() {
        platform::Service<platform::Screen>().SetSize(1334, 750);
        Preferences().SetUserRating(UserRating(R"({"id":"7","username":"Ann"})"));
        Build([&] {
            auto& table = Spawn<Quorvane>("Table");
            auto& scoreList = Spawn<RecordingScoreList>("ScoreList");
            scoreList.Name = "ScoreList";
            scoreList.Calls = &calls;
            table.ScoreList = scoreList;
            menu = &BuildGameMenu(table);
        });
        Step();
        menu->Show();
        Advance(0.3);
        Press(Part("Container/Buttons/Slot Settings/Settings"));
        Advance(0.4);
    }

    GameObject& Part(const char* path) { return *menu->GetGameObject().Find(path); }
    // The joined string is a temporary that lives until the whole call has returned, so passing
    // its c_str is valid.
    GameObject& Row(const std::string& name) { return Part(("Container/Settings/Content/" + name).c_str()); }
    template <class T>
    T& Component() {
        return *menu->ContentSettings->GetGameObject().GetComponent<T>();
    }
    // Reads the preferences anew on each call, so a check never sees a profile from before the
    // press.
    UserRating Cached() { return Preferences().GetUserRating(); }

    GameMenuAnimations* menu = nullptr;
};

TEST_F(TableSettingsRowsTest, TheScoreListStyleRebuildsTheTablesListAndVibrationFlips) {
    EXPECT_THAT(calls, ElementsAre("ScoreList.Reload")) << "when the row becomes active";
    calls.clear();
    // Sets a known style first, so that one press must lead from 1 to 2.
    Preferences().SetScoreListType(1);
    Press(Row("Score List"));
    EXPECT_EQ(Preferences().ScoreListType(), 2);
    EXPECT_THAT(calls, ElementsAre("ScoreList.Reload"));

    // The starting value is read and not assumed; the press must then flip both the stored flag
    // and the switch.
    const bool haptic = HapticManager::IsHapticEnabled();
    Press(Row("Vibration Switch"));
    EXPECT_EQ(HapticManager::IsHapticEnabled(), !haptic);
    EXPECT_EQ(Row("Vibration Switch").GetComponent<SimpleIOSToggle>()->IsOn(), !haptic);
}

TEST_F(TableSettingsRowsTest, AtTheTableTheChatSwitchActsAtOnceAndHoldsHalfASecond) {
    ASSERT_TRUE(Cached().IsGameChatAllowed());
    Press(Row("Chat Switch"));
    EXPECT_FALSE(Cached().IsGameChatAllowed());
    EXPECT_FALSE(Row("Chat Switch").GetComponent<SimpleIOSToggle>()->IsOn());
    Advance(0.3);
    // At 0.3 seconds the press falls inside the hold and changes nothing. The next one comes 0.6
    // seconds after the first but just 0.3 after this one, so a held press must not restart the
    // hold.
    Press(Row("Chat Switch"));
    EXPECT_FALSE(Cached().IsGameChatAllowed()) << "held";
    Advance(0.3);
    Press(Row("Chat Switch"));
    EXPECT_TRUE(Cached().IsGameChatAllowed());
}

TEST_F(TableSettingsRowsTest, TurningGiftsOffAtTheTableAsksOverThePanelAndClosingTheSettingsDropsTheQuestion) {
    Press(Row("Gifts Switch"));
    GameObject& warning = Row("Gifts Warning");
    ASSERT_TRUE(warning.ActiveSelf());
    EXPECT_TRUE(Cached().IsVirtualGiftsAllowed()) << "nothing before the answer";
    Press(*warning.Find("Turn Off"));
    EXPECT_FALSE(Cached().IsVirtualGiftsAllowed());
    EXPECT_FALSE(warning.ActiveSelf());

    // Waits out the hold, or the next press would be ignored.
    Advance(0.6);
    Press(Row("Gifts Switch"));
    EXPECT_TRUE(Cached().IsVirtualGiftsAllowed()) << "turning on does not ask";
    EXPECT_FALSE(warning.ActiveSelf());

    Advance(0.6);
    Press(Row("Gifts Switch"));
    ASSERT_TRUE(warning.ActiveSelf());
    // Closing the settings counts as no answer: the question goes away and gifts stay allowed.
    menu->HideSettings();
    Advance(0.5);
    EXPECT_FALSE(warning.ActiveSelf());
    EXPECT_TRUE(Cached().IsVirtualGiftsAllowed());
}

} // namespace
} // namespace qv::test
