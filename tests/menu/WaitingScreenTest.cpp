/*
 * Drives the automatic room's waiting screen and its slots in a loaded menu: tests raise the
 * events of `AutoRoomChannel` and read back texts, log lines, preferences and scene loads. Where a
 * room is needed, `OpenRoom` names it before the navigation brings the screen in, because a screen
 * that comes in without one joins nothing. Records come from JSON through `Room` and `Player`. The
 * transition tests at the end use a bare screen instead and step it frame by frame, so that
 * callbacks can be pinned to exact frames.
 */
#include "MenuFixture.h"
#include "backend/socket/AutoRoomChannel.h"
#include "core/screen/CameraScaler.h"
#include "core/text/widgets/ScrollingTextManger.h"
#include "menu/loading/LoadingScreenFlyingText.h"
#include "menu/waiting/AutoRoomPrepare.h"
#include "menu/waiting/PrepareGameAnimations.h"
#include "menu/waiting/WaitingItem.h"
#include "menu/waiting/WaitingScreens.h"
#include "platform/ui/Builders.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/text/RichText.h"
#include "support/ClientHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

class WaitingScreenTest : public MenuFixture<ClientHarness> {
protected:
    // The session is stored before the menu loads, and its id "1" is what the slot tests later
    // compare with the player's id. Scene names are collected from before `LoadMenu` on, so
    // `loaded` is cleared afterwards and a test sees just the loads that it causes itself.
    WaitingScreenTest() {
        StoreSession("1", "token");
        Service<SceneManager>().SceneLoaded.Subscribe([this](const std::string& name) { loaded.push_back(name); });
        LoadMenu();
        loaded.clear();
    }

    AutoRoomPrepare& Screen() { return *AutoRoomPrepare::Instance; }
    WaitingItem& Slot(int i) { return *Screen().UserItemViews.at(i); }

    // The screen of room "r1", brought in by the navigation.
    void OpenRoom(std::vector<std::string> names = {"Ann", "Bot 2", "Bot 3"}) {
        // The id has to be set before the navigation starts, since the screen joins on its way in.
        // The ten frames let the animation bring it in.
        Screen().SetRoomId("r1", names);
        Animator().SelectGameToPrepareGame();
        Frames(10);
        // A failed `ASSERT_TRUE` returns from this helper alone; the calling test would still go
        // on.
        ASSERT_TRUE(Screen().GetGameObject().ActiveSelf());
    }

    // Builds a room as JSON and parses it, with the state and game type as text. Players are
    // numbered from 1 in list order, so `Room("player_joined", 0, 2)` holds P1 and then P2, and P1
    // has the id of the stored session.
    static RoomDTO Room(const std::string& type, int state, int players, const std::string& game = "g1") {
        Json list = Json::array();
        for (int i = 0; i < players; ++i)
            list.push_back({{"id", std::to_string(i + 1)}, {"username", "P" + std::to_string(i + 1)}});
        return RoomDTO(JsonNode::Parse(Json{
            {"type", type},
            {"gamestate", std::to_string(state)},
            {"gametype", "2"},
            {"created_game_id", game},
            {"players", list}}.dump()));
    }

    static UserRating Player(const std::string& json) { return UserRating(json); }

    // Names of the scenes loaded since the menu came up, in order and with repeats, so a double
    // load shows as two entries.
    std::vector<std::string> loaded;
};

// The text a line shows, tags applied.
std::string Shown(const std::string& line) {
    std::string text;
    for (const TextSpan& span : ParseRichText(line))
        text += span.Content;
    return text;
}

TEST_F(WaitingScreenTest, TheNamesSpreadOverThreeTickerLinesInTheirColours) {
    // Counts closing tags, one for each name, as every name is wrapped in its own colour.
    const auto count = [](const std::string& line) {
        int names = 0;
        for (std::size_t at = line.find("</color>"); at != std::string::npos; at = line.find("</color>", at + 1))
            ++names;
        return names;
    };
    // Lines do not fill evenly. The first three names go 2, 0, 1 to the lines, and each further
    // three in this table add one to every line: six names give 3, 1, 2 and nine give 4, 2, 3.
    const struct {
        int Names;
        std::array<int, 3> PerLine;
    } cases[] = {{0, {0, 0, 0}}, {1, {1, 0, 0}}, {3, {2, 0, 1}}, {6, {3, 1, 2}}, {9, {4, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Names);
        std::vector<std::string> names;
        for (int i = 0; i < c.Names; ++i)
            names.push_back("N" + std::to_string(i));
        const auto lines = AutoRoomPrepare::NameLines(names, "N0");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(count(lines[i]), c.PerLine[i]) << "line " << i + 1;
            EXPECT_TRUE(lines[i].starts_with("    "));
        }
        if (c.Names == 0)
            EXPECT_THAT(lines, testing::Each(std::string("    ")));
    }
    // Names are compared with their case: "Ann" gets the user's own colour, while "ann" gets the
    // colour of the others. Four spaces open the line and follow each name, which keeps neighbours
    // apart in the ticker.
    const auto lines = AutoRoomPrepare::NameLines({"Ann", "ann", "Bea"}, "Ann");
    EXPECT_EQ(lines[0], "    <color=#A3CCA4FF>Ann</color>    <color=#F7FDF738>ann</color>    ");
    EXPECT_EQ(lines[2], "    <color=#F7FDF738>Bea</color>    ");

    // A name is shown as typed, tags and all.
    const auto odd = AutoRoomPrepare::NameLines({"a</color><color=#FF0000FF>b", "x", "y"}, "Ann");
    EXPECT_EQ(Shown(odd[0]), "    a</color><color=#FF0000FF>b    x    ");
    for (const TextSpan& span : ParseRichText(odd[0]))
        EXPECT_NE(span.TagColor, Color::FromRgb(0xFF0000)) << "only the line's own colour tags take effect";
}

TEST_F(WaitingScreenTest, SetRoomIdFillsTheTickersAndSaysSoOnce) {
    OpenRoom({"Ann", "Bot", "Cy"});
    EXPECT_EQ(Screen().RoomId(), "r1");
    EXPECT_EQ(Logs.Count("AnalyticsManager auto_room_join"), 1);
    // Two more frames pass before the widgets are read, after the analytics line has already been
    // counted once.
    Step(2);
    EXPECT_THAT(Screen().PlayersHint1->TextComponent->GetText(), testing::HasSubstr("<color=#A3CCA4FF>Ann</color>"));
    EXPECT_THAT(Screen().PlayersHint1->TextComponent->GetText(), testing::HasSubstr("<color=#F7FDF738>Bot</color>"));
    // Three names leave the middle line without one, so it holds nothing but the four leading
    // spaces.
    EXPECT_EQ(Screen().PlayersHint2->TextComponent->GetText(), "    ");
    EXPECT_THAT(Screen().PlayersHint3->TextComponent->GetText(), testing::HasSubstr("<color=#F7FDF738>Cy</color>"));
}

TEST_F(WaitingScreenTest, TheShareOfFirstPlacesRoundsHalvesToEven) {
    // Exact halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and
    // gives 38. A total of zero or less gives "0%" instead of a division.
    const struct {
        int Firsts, Total;
        const char* Text;
    } cases[] = {{1, 2, "50%"}, {1, 8, "12%"}, {3, 8, "38%"}, {0, 0, "0%"},
                 {5, -1, "0%"}, {1, 3, "33%"}, {2, 3, "67%"}};
    for (const auto& c : cases)
        EXPECT_EQ(WaitingItem::WinsText(c.Firsts, c.Total), c.Text) << c.Firsts << " of " << c.Total;

    // The total is the sum of the places in the record. Bea has 1 first place out of 1 + 0 + 1 + 0
    // = 2, so 50%; Cy has 1 out of 1 + 7 + 0 = 8, so 12%, with `place_4` left out; Di has no
    // places at all and lands on the zero total.
    WaitingItem& slot = Slot(0);
    slot.SetFullState(Player(R"({"id":"7","username":"Bea","place_1":1,"place_2":0,"place_3":1,"place_4":0})"));
    EXPECT_EQ(slot.Wins->GetText(), "50%");
    UserItem seat(JsonNode::Parse(R"({"id":"8","username":"Cy","place_1":1,"place_2":7,"place_3":0})"));
    slot.SetFullState(seat, false, false);
    EXPECT_EQ(slot.Wins->GetText(), "12%");
    slot.SetFullState(Player(R"({"id":"9","username":"Di"})"));
    EXPECT_EQ(slot.Wins->GetText(), "0%");
}

TEST_F(WaitingScreenTest, TheAutomaticRoomFormDrawsThePlayerOnceAndTheOwnSlotStandsOut) {
    // Covers the one-argument form of `SetFullState`, which marks the user's own slot and skips a
    // record it has already drawn.
    WaitingItem& slot = Slot(1);
    const UserRating bea =
        Player(R"({"id":"7","username":"<b>Bea</b>","country":"BEL","rating":12345,"chips":999,"place_1":2})");
    slot.SetFullState(bea);
    EXPECT_TRUE(slot.FullState->ActiveSelf());
    EXPECT_FALSE(slot.EmptyState->ActiveSelf());
    EXPECT_EQ(slot.ScreenName->GetText(), "<b>Bea</b>");
    // With rich text off, the tags in the name are shown as typed and cannot style the label.
    EXPECT_FALSE(slot.ScreenName->RichText);
    // Ratings from a thousand up are shortened to one decimal, 12345 to "12.3K", while the 999
    // chips below stay as they are.
    EXPECT_EQ(slot.Points->GetText(), "12.3K");
    EXPECT_EQ(slot.Chips->GetText(), "999");
    EXPECT_EQ(slot.Flag->GetSprite()->Name, "BEL");
    EXPECT_FALSE(slot.MainPlayerBorder->ActiveSelf());

    // The same record again is not drawn again; after the reset it is.
    slot.ScreenName->SetText("changed");
    slot.SetEmptyState();
    slot.SetFullState(bea);
    EXPECT_TRUE(slot.FullState->ActiveSelf());
    EXPECT_EQ(slot.ScreenName->GetText(), "changed");
    slot.SetInitState();
    slot.SetFullState(bea);
    EXPECT_EQ(slot.ScreenName->GetText(), "<b>Bea</b>");

    // The id "1" matches the stored session, which is what turns the border on. "ZZZ" has no flag
    // of its own, so the slot falls back to "RUS".
    slot.SetFullState(Player(R"({"id":"1","username":"Ann","country":"ZZZ"})"));
    EXPECT_TRUE(slot.MainPlayerBorder->ActiveSelf()) << "the cached profile's id";
    EXPECT_EQ(slot.Flag->GetSprite()->Name, "RUS");
    // The same name under the id "2" must switch the border off again, so a slot that is reused
    // for another player does not keep the mark.
    slot.SetFullState(Player(R"({"id":"2","username":"Ann"})"));
    EXPECT_FALSE(slot.MainPlayerBorder->ActiveSelf()) << "a name alone is not the user";
    EXPECT_EQ(slot.Flag->GetSprite()->Name, "RUS");
}

TEST_F(WaitingScreenTest, TheFreeRoomFormShowsKickOnlyToTheOwnerAndNeverOnTheOwner) {
    WaitingItem& slot = Slot(0);
    const UserItem seat(JsonNode::Parse(R"({"id":"5","username":"Eve"})"));
    // `MasterView` and `Master` are the second and third arguments of `SetFullState`. The button
    // needs the first to be true and the second to be false, so of the four combinations one shows
    // it.
    const struct {
        bool MasterView, Master, Kick;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        slot.SetFullState(seat, c.MasterView, c.Master);
        EXPECT_EQ(slot.KickButton->ActiveSelf(), c.Kick) << c.MasterView << c.Master;
        // The admin icon stays hidden in every combination, even for the master's seat, and this
        // form leaves the own-slot border off too.
        EXPECT_FALSE(slot.AdminIconGO->ActiveSelf());
        EXPECT_FALSE(slot.MainPlayerBorder->ActiveSelf());
    }
    // The loop ended with the button hidden, so the seat is drawn once more with it showing;
    // otherwise `HideKickButton` would have nothing to prove.
    slot.SetFullState(seat, true, false);
    slot.HideKickButton();
    EXPECT_FALSE(slot.KickButton->ActiveSelf());
    slot.SetReady(true);
    EXPECT_TRUE(slot.ReadyIconGO->ActiveSelf());
    // Emptying the slot also takes the ready mark off, so the next player does not inherit it.
    slot.SetEmptyState();
    EXPECT_FALSE(slot.ReadyIconGO->ActiveSelf());
    EXPECT_TRUE(slot.EmptyState->ActiveSelf());
}

TEST_F(WaitingScreenTest, ASlotWithoutItsOptionalPartsFillsTheRest) {
    // These six parts may be null in a slot, and both forms of `SetFullState`, `SetReady` and
    // `SetEmptyState` have to pass over them. The id "1" and the rating are chosen so that the
    // border and the flag would be touched if they were there.
    WaitingItem& slot = Slot(2);
    slot.Chips = nullptr;
    slot.Wins = nullptr;
    slot.Flag = nullptr;
    slot.MainPlayerBorder = nullptr;
    slot.AdminIconGO = nullptr;
    slot.ReadyIconGO = nullptr;
    slot.SetFullState(Player(R"({"id":"1","username":"Ann","rating":1500})"));
    EXPECT_EQ(slot.ScreenName->GetText(), "Ann");
    EXPECT_EQ(slot.Points->GetText(), "1.5K");
    slot.SetFullState(UserItem(JsonNode::Parse(R"({"id":"3","username":"Gil","rating":20})")), true, false);
    EXPECT_EQ(slot.ScreenName->GetText(), "Gil");
    EXPECT_EQ(slot.Points->GetText(), "20");
    slot.SetReady(true);
    slot.SetEmptyState();
    EXPECT_TRUE(slot.EmptyState->ActiveSelf());
}

TEST_F(WaitingScreenTest, RoomUpdatesFillTheFirstSlotsFromTheLastPlayerAndEmptyTheRest) {
    OpenRoom();
    EXPECT_TRUE(Logs.Contains("CurrencyManager JoinRatingGame"));
    // Slots are filled from the end of the list: with P1 and P2 in the room, slot 0 shows P2 and
    // slot 1 shows P1. When one player is left, P1 moves to slot 0 and slot 1 is emptied, so a
    // slot does not belong to a player for good.
    AutoRoomChannel::Lists().PlayerJoined.Raise(Room("player_joined", 0, 2));
    EXPECT_EQ(Slot(0).ScreenName->GetText(), "P2");
    EXPECT_EQ(Slot(1).ScreenName->GetText(), "P1");
    EXPECT_TRUE(Slot(1).FullState->ActiveSelf());
    EXPECT_TRUE(Slot(2).EmptyState->ActiveSelf());
    AutoRoomChannel::Lists().PlayerLeft.Raise(Room("player_left", 0, 1));
    EXPECT_EQ(Slot(0).ScreenName->GetText(), "P1");
    EXPECT_TRUE(Slot(1).EmptyState->ActiveSelf());
    // State 3 fills all three slots but must not start the loading, although the room is full.
    AutoRoomChannel::Lists().UpdateRoom.Raise(Room("update_room", 3, 3));
    EXPECT_TRUE(Slot(2).FullState->ActiveSelf());
    EXPECT_FALSE(Screen().LoadingStarted()) << "only state 1 starts the game";
}

TEST_F(WaitingScreenTest, AGameStartWithItsStateStoresTheIdTwiceAndHandsOverOnce) {
    OpenRoom();
    Advance(2);
    // The event carries state 1 along with the game id, so two paths ask for the start at once.
    // The single analytics line shows that they end in one hand-over.
    AutoRoomChannel::Lists().GameStart.Raise(Room("game_start", 1, 3, "g5"));
    EXPECT_EQ(Preferences().GameId(), "g5");
    EXPECT_TRUE(Screen().LoadingStarted());
    EXPECT_EQ(Logs.Count("AnalyticsManager rating_game_start"), 1);
    EXPECT_TRUE(Logs.Contains("gameType: 2"));
    // Ten frames pass in `OpenRoom` after `SetRoomId`, and `Advance` adds two seconds; both belong
    // to the search time.
    EXPECT_NEAR(Preferences().RatingGameFoundDuration, 10 * F + 2, 0.02) << "from the room's set-up";
    EXPECT_EQ(Screen().RootCanvas->SortingOrder, 100);

    // Later asks store the id but neither start the transition over nor run a second one.
    Step(50);
    AutoRoomChannel::Lists().UpdateRoom.Raise(Room("update_room", 1, 3, "g6"));
    EXPECT_EQ(Preferences().GameId(), "g6");
    Step(PrepareGameAnimations::LoadSceneFrame - 50);
    EXPECT_THAT(loaded, testing::ElementsAre("game play"));
    // Another full `LoadSceneFrame` frames would be enough for a second transition begun at frame
    // 50 to load the scene again, so a single entry rules that out too.
    Step(PrepareGameAnimations::LoadSceneFrame);
    EXPECT_THAT(loaded, testing::ElementsAre("game play"));
    EXPECT_EQ(Logs.Count("AnalyticsManager rating_game_start"), 1);
}

TEST_F(WaitingScreenTest, AnUpdateWithStateOneStartsTheHandOverByItself) {
    OpenRoom();
    // No `GameStart` is raised here. An update with state 1 stores the id and starts the loading,
    // yet logs no `rating_game_start`, which belongs to the other event.
    AutoRoomChannel::Lists().UpdateRoom.Raise(Room("update_room", 1, 3, "g8"));
    EXPECT_EQ(Preferences().GameId(), "g8");
    EXPECT_TRUE(Screen().LoadingStarted());
    EXPECT_EQ(Logs.Count("AnalyticsManager rating_game_start"), 0);
    // The load falls on exactly frame `LoadSceneFrame`: nothing has happened one frame before it,
    // and the next frame brings the scene.
    Step(PrepareGameAnimations::LoadSceneFrame - 1);
    EXPECT_TRUE(loaded.empty());
    Step(1);
    EXPECT_THAT(loaded, testing::ElementsAre("game play"));
    GameObject* canvas = GameObject::FindInScene("Prepare Game");
    ASSERT_NE(canvas, nullptr) << "kept across the load";
    // Continues the count from the load to frame 304, where the canvas still exists. The two steps
    // after it pass frame 305, at which the transition completes and the canvas goes.
    Step(305 - PrepareGameAnimations::LoadSceneFrame - 1);
    EXPECT_NE(GameObject::FindInScene("Prepare Game"), nullptr);
    Step(2);
    EXPECT_EQ(GameObject::FindInScene("Prepare Game"), nullptr);
}

TEST_F(WaitingScreenTest, ARefusedJoinAnErrorOrAStoppedRoomLeavesAndDropsTheHandlers) {
    // Each cause is run against a freshly opened room on the same screen, so this also shows that
    // a room can be opened again after leaving. The logs are cleared for each round because the
    // counts below are exact.
    const std::function<void()> causes[] = {
        [] { AutoRoomChannel::Lists().JoinResult.Raise(JoinResultDTO(JsonNode::Parse(R"({"success":false})"))); },
        [] { AutoRoomChannel::Lists().Error.Raise(ErrorDTO()); },
        [] { AutoRoomChannel::Lists().RoomStop.Raise(Room("stop_room", 0, 0)); },
    };
    for (std::size_t i = 0; i < std::size(causes); ++i) {
        SCOPED_TRACE(i);
        Logs.Clear();
        OpenRoom();
        // A successful join raises the same event as a refusal; it has to leave the player in the
        // room.
        AutoRoomChannel::Lists().JoinResult.Raise(JoinResultDTO(JsonNode::Parse(R"({"success":true})")));
        EXPECT_FALSE(Logs.Contains("AutoRoom Leave Button"));
        causes[i]();
        EXPECT_EQ(Logs.Count("AutoRoom Leave Button"), 1);
        EXPECT_EQ(Logs.Count("AnalyticsManager auto_room_leave"), 1);
        EXPECT_TRUE(Logs.Contains("CurrencyManager LeaveRatingGame"));
        // Raised before the screen has gone, so the handlers must be dropped on leaving and not
        // just when the object is switched off. State 1 would otherwise start the loading of a
        // room the player has left.
        AutoRoomChannel::Lists().UpdateRoom.Raise(Room("update_room", 1, 2));
        EXPECT_FALSE(Screen().LoadingStarted());
        Frames(10);
        EXPECT_FALSE(Screen().GetGameObject().ActiveSelf());
        EXPECT_EQ(Screen().RoomId(), "r1") << "kept";
    }
}

TEST_F(WaitingScreenTest, WithoutARoomTheScreenJoinsNothingWhenItComesIn) {
    // The navigation runs without `SetRoomId`. The screen still shows, but it neither joins nor
    // listens, so even an update with state 1 is ignored.
    Animator().SelectGameToPrepareGame();
    Frames(10);
    EXPECT_TRUE(Screen().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Logs.Contains("CurrencyManager JoinRatingGame"));
    AutoRoomChannel::Lists().UpdateRoom.Raise(Room("update_room", 1, 2));
    EXPECT_FALSE(Screen().LoadingStarted());
}

// The two transitions, on a bare screen of their own.
template <class Animations>
class TransitionTest : public ClientHarness {
protected:
    // Gives the animation the parts it moves, at places that differ from where a transition
    // starts. The loading bar's y of 40 and the glow's size of 50 by 50 must therefore be reset by
    // `ShowLoading`, or the first checks fail.
    void SetUp() override {
        Build([this] {
            Canvas& canvas = ui::AddCanvas("Screen");
            GameObject& root = ui::AddBox(canvas, "Root", ui::Fill());
            animations = &root.AddComponent<Animations>();
            animations->RootRect = root.GetRectTransform();
            GameObject& top = ui::AddBox(root, "Top");
            animations->TopGroup = top.AddComponent<CanvasGroup>();
            animations->HintsGroup = ui::AddBox(root, "Hints").AddComponent<CanvasGroup>();
            animations->PlayersRect = ui::AddBox(root, "Players", ui::At({0, 0}, {900, 300})).GetRectTransform();
            animations->Player1Rect = ui::AddBox(root, "P1", ui::At({-300, 0}, {260, 300})).GetRectTransform();
            animations->Player3Rect = ui::AddBox(root, "P3", ui::At({300, 0}, {260, 300})).GetRectTransform();
            animations->LoadingRect =
                ui::AddBox(root, "Loading", ui::At(Align::Bottom, {0, 40}, {900, 128})).GetRectTransform();
            animations->Progressbar = ui::AddImage(root, "Bar", ui::Fill());
            animations->ProgressbarGradient = ui::AddBox(root, "Glow", ui::At({0, 0}, {50, 50})).GetRectTransform();
        });
    }

    // Runs the transition frame by frame, noting the frame of each callback.
    void Run(int frames) {
        // Counts from 1 and sets `frame` before the step, so a callback that fires during the step
        // notes the frame being run. A second call would begin at 1 again.
        for (int i = 1; i <= frames; ++i) {
            frame = i;
            Step();
        }
    }

    Animations* animations = nullptr;
    int frame = 0;
    // Stays at -1 until the callback runs, which tells "not yet" from any real frame.
    int loadedAt = -1;
    int completedAt = -1;
};

using Kinds = testing::Types<AutoRoomPrepareAnimations, FreeRoomPrepareAnimations>;
// Both classes go through the same tests, so a change of timing in one has to be made in the other
// as well.
TYPED_TEST_SUITE(TransitionTest, Kinds);

TYPED_TEST(TransitionTest, LoadsAtFrame109AndCompletesAt305AfterSlidingAway) {
    // Members are reached through `this->` because the fixture is a template that depends on the
    // tested type, and a plain name would not be looked up in it.
    auto& a = *this->animations;
    a.ShowLoading([this] { this->loadedAt = this->frame; }, [this] { this->completedAt = this->frame; });
    // The top buttons are shut off at once, before the group has faded, so no tap can reach them
    // during the transition.
    EXPECT_FALSE(a.TopGroup->Interactable);
    EXPECT_FALSE(a.TopGroup->BlocksRaycasts);
    // The bar starts its own height of 128 below the bottom edge, and by frame 53 it has risen to
    // 0.
    EXPECT_EQ(a.LoadingRect->AnchoredPosition.y, -128);
    EXPECT_EQ(a.Progressbar->FillAmount(), 0);
    EXPECT_EQ(a.ProgressbarGradient->SizeDelta, (Vector2{0, 128}));
    const float W = CameraScaler::GetWidhtInUnitExpand();

    this->Run(30);
    EXPECT_NEAR(a.TopGroup->Alpha(), 0, 1e-3);
    EXPECT_NEAR(a.HintsGroup->Alpha(), 0, 1e-3);
    // These direct steps do not touch `frame`, which stays at 30. A load that came too early would
    // therefore be noted as 30 and caught by the check for -1 below.
    this->Step(23); // Frame 53.
    EXPECT_NEAR(a.LoadingRect->AnchoredPosition.y, 0, 1e-2);
    EXPECT_NEAR(a.PlayersRect->AnchoredPosition.y, 112 * CameraScaler::HeightExpandScale(), 1e-2);
    this->Step(22); // Frame 75.
    EXPECT_NEAR(a.Progressbar->FillAmount(), 0.128f, 2e-3);
    // The glow's width follows the bar, as the same share of the screen's width: 0.128 of it here
    // and the whole at frame 248.
    EXPECT_NEAR(a.ProgressbarGradient->SizeDelta.x, 0.128f * W, 0.5f);
    this->Step(19); // Frame 94.
    // The outer players move apart by different amounts, from -300 to -330 and from 300 to 343.
    EXPECT_NEAR(a.Player1Rect->AnchoredPosition.x, -330, 1e-2);
    EXPECT_NEAR(a.Player3Rect->AnchoredPosition.x, 343, 1e-2);
    EXPECT_EQ(this->loadedAt, -1);

    // Brings the counter level with the 30 + 23 + 22 + 19 = 94 frames that have passed, so the
    // callbacks below note true frame numbers.
    this->frame = 94;
    for (int i = 95; i <= 310; ++i) {
        this->frame = i;
        this->Step();
        if (i == 248) {
            EXPECT_NEAR(a.Progressbar->FillAmount(), 1, 1e-3);
            EXPECT_NEAR(a.ProgressbarGradient->SizeDelta.x, W, 0.5f);
            EXPECT_EQ(a.ProgressbarGradient->SizeDelta.y, 128);
        }
        // The root is still in place at 250 + 35 = 285. It then has 20 frames to slide one screen
        // width to the left, and the completion comes at 305.
        if (i == 285)
            EXPECT_EQ(a.RootRect->AnchoredPosition.x, 0) << "the slide waits 35 frames after frame 250";
    }
    EXPECT_EQ(this->loadedAt, PrepareGameAnimations::LoadSceneFrame);
    EXPECT_EQ(this->completedAt, 305);
    EXPECT_NEAR(a.RootRect->AnchoredPosition.x, -W, 1e-2);
}

TYPED_TEST(TransitionTest, ASecondShowStartsOverAndMissingCallbacksAreSkipped) {
    auto& a = *this->animations;
    int firstLoads = 0;
    // The missing completion callback is harmless here because this run is stopped at frame 60,
    // well before its load at 109.
    a.ShowLoading([&] { ++firstLoads; }, {});
    this->Step(60);
    EXPECT_GT(a.Progressbar->FillAmount(), 0);
    a.ShowLoading({}, [this] { this->completedAt = 1; });
    EXPECT_EQ(a.Progressbar->FillAmount(), 0);
    // Long enough for the second run to complete at 305, and far past the 49 frames that the first
    // run still needed to load. The second run has no load callback, so its load frame passes over
    // an empty one.
    this->Step(320);
    EXPECT_EQ(firstLoads, 0) << "the first transition was stopped";
    EXPECT_EQ(this->completedAt, 1);
}

} // namespace
} // namespace qv::test
