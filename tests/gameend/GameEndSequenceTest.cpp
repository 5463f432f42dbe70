/*
 * Plays whole game endings on an online table: a Play command sets the room type, a final record
 * goes in through UpdateGameDone, and the clock is stepped while the screens take turns. Edits to
 * the JSON record choose the path, and the screens are read back through the table's own
 * references. Timing carries the tests, because the step on from the prepare screen comes 2 s
 * after the record.
 */
#include "PodiumFixture.h"
#include "table/TableFixture.h"

namespace qv::test {
namespace {

using namespace platform;

// An online table whose final record comes as the link would hand it over, with the real end-of-game screens.
class GameEndSequenceTest : public TableFixture {
protected:
    // The ads manager is in place before the screens are built, and the Play command brings the
    // room type before any final record, so UpdateGameDone finds a game already running.
    void Start(int roomType = 1) {
        UseManager<PodiumAds>(ManagerId::Ads);
        StartOnline();
        Build([&] { PodiumScreens::BuildForTable(*table, ui::AddCanvas("End Screens"), nullptr); });
        GameCommand command = MakeCommand(qv::GameState::Play, 1);
        command.RoomType = roomType;
        table->UpdateGame(command);
        Step();
    }

    GameDonePrepare& Screen(const Ref<TableGameDoneScreen>& screen) { return dynamic_cast<GameDonePrepare&>(*screen); }
    PodiumTotal& Podium() { return dynamic_cast<PodiumTotal&>(*table->Podium); }
};

TEST_F(GameEndSequenceTest, AFinalRecordRunsPrepareThenTheChosenScreenThenThePodium) {
    const struct {
        const char* Name;
        std::function<void(Json&)> Change;
        Ref<TableGameDoneScreen> Quorvane::*Next; // None: straight on to the podium.
        const char* Text;
    } cases[] = {
        {"division up", [](Json& r) { r["updated_users"]["1"]["division"] = 2; }, &Quorvane::PodiumPromoWin,
         "Congratulations, Ann! A new division"},
        {"series started",
         [](Json& r) {
             // The record carries a new series and a new division at once, and the series screen
             // must win over the division one.
             r["updated_users"]["1"].update(Series(3, 0, {}));
             r["updated_users"]["1"]["division"] = 2;
         },
         &Quorvane::PodiumPromoStart, "Ann, a division series begins: win 2 of 3"},
        {"series lost", [](Json& r) { r["users"]["1"].update(Series(3, 0, {1})); }, &Quorvane::PodiumPromoLose,
         "Ann, the series is lost"},
        {"league down", [](Json& r) { r["updated_users"]["1"]["league"] = 1; }, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        Start();
        Json record = RatingRecord();
        c.Change(record);
        table->UpdateGameDone(Command(record));
        GameDonePrepare& prepare = Screen(table->GameDonePrepare);
        EXPECT_TRUE(prepare.Showed);
        EXPECT_EQ(prepare.Congratulations->GetText(), "You took first place");
        // 1.9 s and then 0.2 s put the checks on either side of the 2 s step.
        Advance(1.9);
        EXPECT_FALSE(Podium().IsOpen());
        Advance(0.2); // The game-done step, 2 s after the record.
        if (c.Next) {
            GameDonePrepare& next = Screen(table->*c.Next);
            EXPECT_EQ(next.Congratulations->GetText(), c.Text);
            ASSERT_TRUE(StepUntil([&] { return next.Showed; }, 2));
            EXPECT_FALSE(Podium().IsOpen());
            Advance(0.2);
            EXPECT_FALSE(prepare.Animations->Container->ActiveSelf());
            // With a screen in between, the podium waits for this press; without one it opens by
            // itself.
            Press(*next.GetGameObject().Find("Container/Content/Continue"));
        }
        ASSERT_TRUE(StepUntil([&] { return Podium().IsOpen(); }, 2));
        Advance(2);
        EXPECT_EQ(Podium().Usernames[0]->GetText(), "Ann");
        EXPECT_NEAR(Podium().Animations->Place3Rect->SizeDelta.y, 48, 1e-3);
        // The screen it came from stays on behind it; both ways out are reached by the pointer.
        EXPECT_TRUE(prepare.Animations->Blackout->GetGameObject().ActiveInHierarchy() ||
                    (c.Next && Screen(table->*c.Next).Animations->Blackout->GetGameObject().ActiveInHierarchy()));
        // Drops the calls made during the ending, so the list below holds just the two presses,
        // one entry each.
        calls.clear();
        Press(*Podium().GetGameObject().Find("Container/Bottom Black/New Game"));
        EXPECT_TRUE(Preferences().OneMoreGame);
        Press(*Podium().GetGameObject().Find("Container/Bottom Black/Back"));
        EXPECT_THAT(CallsOf("LoadingScreen."), testing::ElementsAre("LoadingScreen.LounchLoading main menu",
                                                                   "LoadingScreen.LounchLoading main menu"));
        // Left true, the flag could satisfy the next case's check without its press.
        Preferences().OneMoreGame = false;
    }
}

TEST_F(GameEndSequenceTest, AFreeRoomGoesStraightToItsPodiumAndAnAdRecordOnlyRefillsIt) {
    Start(2);
    Json record = RatingRecord();
    record["roomtype"] = 2;
    record["total"]["1"]["chips"] = 40;
    table->UpdateGameDone(Command(record));
    EXPECT_FALSE(Screen(table->GameDonePrepare).Showed);
    Advance(2.1);
    ASSERT_TRUE(Podium().IsOpen());
    EXPECT_EQ(Podium().ChipsChanges[0]->GetText(), "+40");

    // The second record holds the new total, not an addition: the text goes from +40 to +90 at
    // once, with no new 2 s wait.
    record["total"]["1"]["chips"] = 90;
    record["reward_ads_applied"] = 1;
    table->UpdateGameDone(Command(record));
    EXPECT_EQ(Podium().ChipsChanges[0]->GetText(), "+90");
    // Longer than the 2 s step, so a second run of the sequence would show itself here.
    Advance(3);
    EXPECT_FALSE(Screen(table->GameDonePrepare).Showed);
    EXPECT_FALSE(Screen(table->PodiumPromoWin).Showed);
}

} // namespace
} // namespace qv::test
