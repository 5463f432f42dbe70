/*
 * Drives the free-room screens of the menu against a local back end: creating, listing, joining,
 * waiting, kicking, inviting and starting. The first fixture signs in one user, ann, opens screens
 * directly, and often raises channel events by hand so that a test controls each room state
 * exactly. The derived fixture goes the long way, pressing buttons while other users act over HTTP
 * and socket. Results are read from the screens, the log, the recorded requests and the list of
 * loaded scenes. SignIn has to run before a screen is looked up, since it loads the menu that
 * holds them.
 */
#include "MenuFixture.h"
#include "accounts/AuthManager.h"
#include "backend/links/InviteGameData.h"
#include "backend/socket/CustomRoomChannel.h"
#include "backend/socket/RealtimeChannels.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"
#include "core/selection/dropdown/GameDropdown.h"
#include "menu/rooms/InviteFriendsToRoomPopup.h"
#include "menu/rooms/RoomErrorPopup.h"
#include "menu/rooms/RoomJoin.h"
#include "menu/rooms/RoomJoinPanel.h"
#include "menu/rooms/RoomPass.h"
#include "menu/rooms/RoomPopupArgs.h"
#include "menu/rooms/RoomPrepare.h"
#include "menu/rooms/RoomRulesPopup.h"
#include "menu/rooms/RoomView.h"
#include "menu/rooms/RoomViewInviteOptions.h"
#include "menu/rooms/RoomViewItem.h"
#include "menu/rooms/UserItemAvatarView.h"
#include "menu/waiting/PrepareGameAnimations.h"
#include "platform/text/Localization.h"
#include "platform/ui/builders/Theme.h"
#include "menu/waiting/WaitingItem.h"
#include "platform/native/fake/FakeSharing.h"
#include "server/Api.h"
#include "server/GameClients.h"
#include "server/Games.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

std::string FormValue(const std::string& body, const std::string& key) {
    for (const auto& [name, value] : server::Api::QueryValues(body))
        if (name == key)
            return value;
    return "<none>";
}

// The free-room screens of a signed-in user against the local back end.
class FreeRoomsTest : public MenuFixture<GameClients> {
protected:
    FreeRoomsTest() {
        Player& ann = SignUp("ann");
        uid = ann.Session.UserId;
        Preferences().SetSession(ann.Session);
        SetChips(2500);
        // Keeps each loaded scene's name in order, so a test can ask both which scene came last
        // and how often one was loaded.
        Service<SceneManager>().SceneLoaded.Subscribe([this](const std::string& name) { loaded.push_back(name); });
    }

    // Replaces the whole stored rating on the client, so friend settings put there before are gone
    // afterwards. The chips the back end counts are not touched.
    void SetChips(int chips) {
        Preferences().SetUserRating(
            UserRating(R"({"id":")" + uid + R"(","username":"ann","chips":)" + std::to_string(chips) + "}"));
    }

    void SignIn() {
        // The flag is set before the work starts, which lets helpers and tests call SignIn freely:
        // a second call returns at once instead of loading the menu again.
        if (std::exchange(signedIn, true))
            return;
        LoadMenu();
        if (!GameObject::FindInScene(RealtimeChannels::ObjectName))
            RealtimeChannels::Create();
        // A failed ASSERT leaves this helper but not the test that called it; the test goes on and
        // fails at its next lookup or check.
        ASSERT_TRUE(PumpUntil([] { return Managers::Instance()->Auth()->IsAuthorized(); }));
    }

    RoomPrepare& Prepare() { return *Find("Canvas/Rooms Create").GetComponent<RoomPrepare>(); }
    RoomJoin& Join() { return *Find("Canvas/Rooms List").GetComponent<RoomJoin>(); }
    RoomView& View() { return *RoomView::Instance; }
    template <class T>
    T& Content(const char* popup) {
        // The popup's component sits on its "Card" child, and the object must exist already: a
        // name that is not found cannot be turned into a reference.
        return *Find(std::string("Canvas/Popups/") + popup + "/Card").GetComponent<T>();
    }

    // The create-room screen, brought in from select game.
    void OpenCreate() {
        SignIn();
        // Starts the transition without passing through the home screen; the twenty frames let it
        // finish before the screen is checked.
        Animator().SelectGameToRoomCreate();
        Frames(20);
        ASSERT_TRUE(On("Canvas/Rooms Create"));
    }

    // Creates a room through the screen; its id, empty when refused.
    std::string CreateThroughScreen(const std::string& name, const std::string& passcode = "") {
        Prepare().RoomName->SetText(name);
        Prepare().RoomPassword->SetText(passcode);
        // Counting from the requests made so far lets a test create several rooms in a row without
        // forgetting the recorded ones in between.
        const std::size_t before = Bodies("/api/custom_game/create").size();
        Prepare().Prepare();
        EXPECT_TRUE(PumpUntil([&] { return !Prepare().IsBusy(); }));
        EXPECT_EQ(Bodies("/api/custom_game/create").size(), before + 1);
        return View().RoomId().value_or("");
    }

    // A room of another user, made over HTTP; its id.
    std::string OthersRoom(Player& owner, const std::string& name, int bet, const std::string& passcode,
                           const GameRules& rules = {}) {
        Act(owner);
        // Stays unset until the reply arrives and becomes an empty string when there is no result,
        // so the wait below ends on a refusal too. The callback writes to this local, which is why
        // the function must not return before the reply.
        std::optional<std::string> id;
        Http().CreateCustomRoom(name, bet, rules, passcode, "deck", "table", "back",
                                [&](const HttpResponseResult&, const std::optional<JoinGameResult>& reply) {
                                    id = reply ? reply->RoomId : "";
                                });
        EXPECT_TRUE(PumpUntil([&] { return id.has_value(); }));
        // The room was made under the owner's session. Putting ann's back is what makes the client
        // act as the signed-in user again.
        Preferences().SetSession(players.at("ann").Session);
        return id.value_or("");
    }

    Json JoinRoom(Player& player, const std::string& room, const std::string& passcode) {
        // Joins over the player's own socket, past the client's screens, and returns just the join
        // result, from which callers read "success".
        return Request(player, "custom_room:" + room, "phx_join", {{"passcode", passcode}})["response"]["join_result"];
    }

    // A room state as the back end sends it: `owner` owns it, the players sit in order with their ready marks.
    static GameCommand State(const std::string& type, const std::string& owner,
                             const std::vector<std::pair<std::string, bool>>& seated, int gameState = 0,
                             int actionPlayer = 0) {
        Json list = Json::array();
        // Positions count from 1 in list order: in {"7", uid, "8"} the user sits at position 2.
        // `actionPlayer` uses the same numbers, while the slots on the screen count from 0.
        int position = 0;
        for (const auto& [id, ready] : seated)
            list.push_back({{"id", id}, {"username", "U" + id}, {"position", ++position}, {"confirm", ready}});
        // Goes through JSON text so that the command is parsed as a received one would be. The
        // room id and the game id are fixed, whatever room the test has open.
        return GameCommand(JsonNode::Parse(Json{{"type", type},
                                                {"room_id", "c1"},
                                                {"roomname", "Room"},
                                                {"room_owner", owner},
                                                {"chips_bet", 500},
                                                {"gamestate", gameState},
                                                {"action_player", actionPlayer},
                                                {"created_game_id", "g9"},
                                                {"players", list}}
                                               .dump()));
    }

    // The waiting room of a room of `owner` on the back end, opened as the menu opens it and joined.
    void OpenWaiting(Player* owner = nullptr, const std::string& passcode = "1234") {
        SignIn();
        // Without an owner the room is ann's. A room state raised later may name another owner,
        // and the view then follows that state.
        room = OthersRoom(owner ? *owner : players.at("ann"), "Room", 100, passcode);
        ASSERT_FALSE(room.empty());
        // Clears the log so that the wait for "JoinResult: True" cannot be met by a join from an
        // earlier round, as in tests that open several rooms.
        Logs.Clear();
        // The view must know its room before it is shown, because showing it leads to the join
        // that the wait below looks for.
        View().SetRoomId("Room", passcode, 100, room);
        Animator().ShowRoomsWaitingImmediately();
        Frames(14);
        ASSERT_TRUE(View().GetGameObject().ActiveInHierarchy());
        ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("JoinResult: True"); }));
        Step(2);
    }
    std::string Topic() const { return "custom_room:" + room; }

    // The slot counts from 0, and `at` throws for a number past the last slot.
    bool KickShown(int slot) { return View().RoomViewItems.at(slot)->KickButton->ActiveSelf(); }

    std::string uid;
    std::string room;
    bool signedIn = false;
    std::vector<std::string> loaded;
};

TEST_F(FreeRoomsTest, TheFindAndCreateButtonsCheckTheSessionAndTheConnectionFirst) {
    SignIn();
    Press("Canvas/Home/Container/Start");
    Frames(10);
    Press("Canvas/Select Game/Tabs/Tab2/Header");
    Step(20);
    Press("Canvas/Select Game/Tabs/Tab2/Clip/HideButtons/Buttons/Create");
    Frames(20);
    EXPECT_TRUE(On("Canvas/Rooms Create"));
    Animator().RoomCreateToSelectGame();
    Frames(20);
    Press("Canvas/Select Game/Tabs/Tab2/Clip/HideButtons/Buttons/Find");
    Frames(20);
    EXPECT_TRUE(On("Canvas/Rooms List"));
    Animator().RoomListToSelectGame();
    Frames(20);

    // With the session flag off, the same press that worked above opens a popup, and the twenty
    // frames show that the screen does not follow late.
    Preferences().SetHasSession(false);
    Press("Canvas/Select Game/Tabs/Tab2/Clip/HideButtons/Buttons/Create");
    EXPECT_TRUE(PopupOpen(PopupType::NoSession));
    Frames(20);
    EXPECT_FALSE(On("Canvas/Rooms Create"));
}

TEST_F(FreeRoomsTest, CreateSendsTheNameCutAtTwelveCodePointsOrTheOwnNameAndThePasscodeAsTyped) {
    OpenCreate();
    EXPECT_EQ(Prepare().RoomName->GetText(), "ann") << "the own name (as the back end has it) is put in each time";
    // The limit counts code points, not bytes: the Cyrillic name has 13 of them in 25 bytes and
    // loses just its last letter. A name of blanks counts as empty and gives way to the own name,
    // but blanks around other text are kept, and so is a tag.
    const struct {
        std::string Typed, Passcode, Sent;
    } cases[] = {
        {"Thirteen lett", "", "Thirteen let"},
        {"Вечерняя игра", "1234", "Вечерняя игр"},
        {"", "", "ann"},
        {"   ", "", "ann"},
        {" x ", "", " x "},
        {"Ab</color>", "", "Ab</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Forgets the previous round, so that `back()` below is the request of this case.
        server->ForgetRecorded();
        ASSERT_FALSE(CreateThroughScreen(c.Typed, c.Passcode).empty());
        const std::string body = Bodies("/api/custom_game/create").back();
        EXPECT_EQ(FormValue(body, "roomname"), c.Sent);
        EXPECT_EQ(FormValue(body, "passcode"), c.Passcode);
        EXPECT_EQ(FormValue(body, "chips_bet"), "100");
        EXPECT_EQ(View().RoomName(), c.Sent);
        EXPECT_FALSE(Logs.Contains("1234")) << "the passcode is in no log line";
    }
    // The log is not cleared between the cases, so the count must equal their number, one entry
    // for each room created.
    EXPECT_EQ(Logs.Count("AnalyticsManager free_game_create_table"), std::size(cases));
}

TEST_F(FreeRoomsTest, ASecondPressWhileTheRequestIsPendingSendsNothing) {
    OpenCreate();
    server->ForgetRecorded();
    // The press starts the request, and the two direct calls after it come while it is still
    // pending, so they meet the busy screen itself and not a disabled button.
    Press("Canvas/Rooms Create/Create");
    Prepare().Prepare();
    Prepare().Prepare();
    ASSERT_TRUE(PumpUntil([&] { return !Prepare().IsBusy(); }));
    // The extra frames give a request that was merely delayed the time to show up before the
    // count.
    Step(5);
    EXPECT_EQ(Bodies("/api/custom_game/create").size(), 1u);
    ASSERT_TRUE(View().RoomId());
    Frames(20);
    EXPECT_TRUE(View().GetGameObject().ActiveInHierarchy()) << "the waiting room of the new room comes in";
    ASSERT_TRUE(PumpUntil([&] { return Sent("custom_room:" + *View().RoomId(), "phx_join"); }));
}

TEST_F(FreeRoomsTest, TheRulesSwitchAndKeepTheirColoursAndARefusedCreateShowsItsPopup) {
    OpenCreate();
    // The reference is taken once and read after each switch, so the colour is seen to change on
    // the same label. Gold marks the value the screen starts with, the plain text colour a changed
    // one.
    Text& golden = *Prepare().Labels.GoldenRoundsValue;
    EXPECT_EQ(golden.GetColor(), ui::Theme::Gold);
    Prepare().SwitchGoldenRounds();
    EXPECT_EQ(Prepare().Rules().GoldenRound, 1);
    EXPECT_EQ(golden.GetColor(), ui::Theme::Text);
    Prepare().SwitchGoldenRounds();
    EXPECT_EQ(Prepare().Rules().GoldenRound, 0);
    EXPECT_EQ(golden.GetColor(), ui::Theme::Gold);
    Prepare().SwitchWin1001();
    server->ForgetRecorded();
    // The room must really be made here, since the next check reads the rules from the waiting
    // room, which gets them with the new room.
    ASSERT_FALSE(CreateThroughScreen("Rules").empty());
    EXPECT_TRUE(View().Rules().Win1001) << "the waiting room gets the rules it was made with";
    EXPECT_THAT(FormValue(Bodies("/api/custom_game/create").back(), "rules"), testing::HasSubstr("win_1001"));

    // The back end's user has 1000 chips: a stake above them is refused with code 3.
    Animator().RoomsWaitingToLeft();
    Frames(20);
    // The form sends the stake of 5000 as it is, and the popup comes from the refusal in the
    // reply, so the wait for the request has to come before the check.
    Prepare().BidDropdown->SetValue(5000);
    Prepare().Prepare();
    ASSERT_TRUE(PumpUntil([&] { return !Prepare().IsBusy(); }));
    EXPECT_TRUE(PopupOpen(PopupType::NoChips));
}

TEST_F(FreeRoomsTest, TheStakeListEnablesOnlyTheStakesBelowTheChips) {
    OpenCreate();
    const struct {
        int Chips;
        std::vector<int> Enabled;
    } cases[] = {{1000, {100, 500}}, {1001, {100, 500, 1000}}, {100, {}}, {20000, {100, 500, 1000, 5000, 10000}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Chips);
        // The chips must be set before the list is shown, because showing it is what decides which
        // items are active.
        SetChips(c.Chips);
        Prepare().ShowBidDropdown();
        std::vector<int> enabled;
        for (const Ref<GameDropdownItem>& item : Prepare().BidDropdown->Items)
            if (item->ActiveContent->ActiveSelf())
                enabled.push_back(item->Value);
        EXPECT_EQ(enabled, c.Enabled);
        Prepare().BidDropdown->HideItems();
    }
}

// A list reply of the back end's form.
RoomListDTO List(const std::string& memberGames, const std::string& memberRooms, const std::string& rooms) {
    // Each argument is the inside of a JSON array, without brackets: an empty string gives an
    // empty list, and several rooms are joined with commas.
    return RoomListDTO(R"({"user_id":"1","member_games":[)" + memberGames + R"(],"member_rooms":[)" + memberRooms +
                       R"(],"rooms":[)" + rooms + "]}");
}

std::string Room(const std::string& id, const std::string& server = "custom_room") {
    // The one player, "9", is somebody else, so a room counts as the user's through the list it is
    // put in. The server name tells a running game from a waiting room.
    return R"({"server":")" + server + R"(","id":")" + id + R"(","chips_bet":100,"players":[{"id":"9"}]})";
}

TEST_F(FreeRoomsTest, TheListPutsTheUsersGamesAndRoomsFirstAndDimsTheOthersFromTwoOn) {
    const struct {
        RoomListDTO Reply;
        // Room id and active flag, in the order shown. One game and one room of the user's make
        // two, so the others are dimmed; with a single room of their own they stay active. In the
        // third case "m1" comes in two lists and is shown once.
        std::vector<std::pair<std::string, bool>> Cells;
    } cases[] = {
        {List(Room("g1", "gameplay"), Room("m1"), Room("a") + "," + Room("b")),
         {{"g1", true}, {"m1", true}, {"a", false}, {"b", false}}},
        {List("", Room("m1"), Room("a") + "," + Room("b")), {{"m1", true}, {"a", true}, {"b", true}}},
        {List("", Room("m1"), Room("a") + "," + Room("m1")), {{"m1", true}, {"a", true}}},
        {List("", "", ""), {}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, bool>> cells;
        for (const RoomJoinItemData& cell : RoomJoin::Cells(c.Reply, UserRating(), nullptr))
            cells.emplace_back(cell.RoomInfo.RoomId, cell.IsActive);
        EXPECT_EQ(cells, c.Cells);
    }
}

TEST_F(FreeRoomsTest, ACellShowsTheStakeInRedOrangeWhenTheChipsFallShortAndTheNameAsTyped) {
    SignIn();
    RoomJoinItemView& cell = *Join().JoinPanel->CellViewTemplate;
    // Parsed from JSON as a list entry would be; the tag in the name and the two players serve the
    // checks further down.
    const RoomInfo room(JsonNode::Parse(
        R"({"server":"custom_room","id":"c1","chips_bet":500,"roomname":"A</color>B","passcode":true,
            "players":[{"id":"7","username":"First"},{"id":"8","username":"Second"}]})"));
    const struct {
        int Chips;
        Color Ink;
    } cases[] = {{500, Color::White()}, {499, Color::FromRgb(0xff4019)}};
    for (const auto& c : cases) {
        SetChips(c.Chips);
        cell.SetData({.Rating = Preferences().GetUserRating(), .RoomInfo = room, .IsActive = true});
        EXPECT_EQ(cell.BidLabel->GetColor(), c.Ink);
    }
    EXPECT_EQ(cell.NameLabel->GetText(), "A</color>B");
    // With rich text off the tag appears as plain characters; with it on, a name could change the
    // look of the label.
    EXPECT_FALSE(cell.NameLabel->RichText);
    EXPECT_TRUE(cell.LockIcon->ActiveSelf());
    EXPECT_FALSE(cell.ArrowIcon->ActiveSelf());
    EXPECT_EQ(cell.Description->GetText(), Translate("MainMenu/RoomJoin/Title"));
    EXPECT_EQ(cell.Players.at(0)->ShownId(), "8") << "the last player in the first picture";
    EXPECT_EQ(cell.Players.at(1)->ShownId(), "7");
    // Two players fill the first two pictures in reverse order, and the third is left with an
    // empty id.
    EXPECT_EQ(cell.Players.at(2)->ShownId(), "");

    // A room without a name and with other rules; and a member's room, which shows no details.
    const RoomInfo plain(JsonNode::Parse(
        R"({"id":"c2","chips_bet":100,"roomname":"","rules":{"win_1001":true},"players":[{"id":")" + uid + R"("}]})"));
    // The rating passed here is empty, so the room is not recognised as the user's and its details
    // are filled in. The inactive flag blocks the button and lays the dark cover over the cell.
    cell.SetData({.Rating = UserRating(), .RoomInfo = plain, .IsActive = false});
    EXPECT_EQ(cell.NameLabel->GetText(), Translate("MainMenu/RoomJoin/NoName"));
    EXPECT_EQ(cell.Description->GetRectTransform()->AnchoredPosition.y, -34);
    EXPECT_FALSE(cell.Button->Interactable());
    EXPECT_TRUE(cell.InactiveBlackout->ActiveSelf());
    // The same room with the user's own rating, whose id is that of the room's one player: the
    // cell changes from details to the in-game content.
    cell.SetData({.Rating = Preferences().GetUserRating(), .RoomInfo = plain, .IsActive = true});
    EXPECT_FALSE(cell.InfoContent->ActiveSelf());
    EXPECT_TRUE(cell.InGameContent->ActiveSelf());
}

TEST_F(FreeRoomsTest, PressingARoomWithoutEnoughChipsShowsNoChipsAndAMemberSkipsThePasscode) {
    SignIn();
    SetChips(499);
    const RoomInfo locked(JsonNode::Parse(R"({"id":"c1","chips_bet":500,"roomname":"R","passcode":true,
                                             "players":[{"id":"7"}]})"));
    // One chip short of the stake. The chips are checked before the passcode is asked for, so the
    // pad does not open.
    Join().Join(locked, nullptr);
    EXPECT_TRUE(PopupOpen(PopupType::NoChips));
    EXPECT_FALSE(PopupOpen(PopupType::NewRoomPass));
    PopupController::Instance->HideImmediatelyAllPopups();

    const RoomInfo mine(JsonNode::Parse(R"({"id":"c2","chips_bet":500,"roomname":"R","passcode":true,
                                           "players":[{"id":")" + uid + R"("}]})"));
    // The chips are still 499, and the room is locked as well, but its one player is the user:
    // both checks are passed over and the room is opened at once.
    Join().Join(mine, nullptr);
    EXPECT_FALSE(PopupOpen(PopupType::NoChips));
    EXPECT_FALSE(PopupOpen(PopupType::NewRoomPass));
    EXPECT_EQ(View().RoomId(), "c2");
    EXPECT_EQ(Logs.Count("AnalyticsManager free_game_join_table"), 2) << "the list's and the waiting room's";

    // A running game of the user's is stored and loaded straight away, once.
    const RoomInfo game(JsonNode::Parse(R"({"server":"gameplay","id":"g5","chips_bet":500,
                                           "players":[{"id":")" + uid + R"("}]})"));
    Join().Join(game, nullptr);
    // The second join comes while the first is still on its way to the game, and the count below
    // shows that the scene was loaded one time.
    Join().Join(game, nullptr);
    EXPECT_EQ(Preferences().GameId(), "g5");
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty() && loaded.back() == "game play"; }, 3));
    EXPECT_EQ(std::ranges::count(loaded, std::string("game play")), 1);
}

TEST_F(FreeRoomsTest, ThePinPadConfirmsAtTheFourthDigitHidesLaterAndTakesDigitsOnly) {
    SignIn();
    std::vector<std::string> typed;
    auto args = std::make_shared<RoomPassArgs>();
    args->Type = 1;
    // The callback notes each passcode it gets, so the size of the list tells how often the pad
    // has confirmed.
    args->Callback = [&](const std::string& pass) { typed.push_back(pass); };
    PopupController::Instance->ShowPopup(PopupType::NewRoomPass, args);
    RoomPass& pad = Content<RoomPass>("Room Pass");
    EXPECT_EQ(pad.TitleLabel->GetText(), Translate("Popup/PinPad/TitleJoin"));
    // Deleting from an empty passcode has to leave it empty.
    pad.Del();
    EXPECT_EQ(pad.Pass(), "");
    // -1 and 10 are not digits and are dropped, so four calls leave "12".
    for (int key : {-1, 10, 1, 2})
        pad.Add(key);
    EXPECT_EQ(pad.Pass(), "12");
    EXPECT_TRUE(pad.Ovals[2]->ActiveSelf());
    EXPECT_EQ(pad.PassTexts[1]->GetText(), "2");
    EXPECT_EQ(pad.PassTexts[0]->GetColor(), RoomPass::TypingColor);
    // Takes the 2 away, and 3 and 4 make it "134". Three digits call nobody; the 9 that follows
    // completes "1349" and confirms it within the same call.
    pad.Del();
    pad.Add(3);
    pad.Add(4);
    EXPECT_TRUE(typed.empty());
    pad.Add(9);
    EXPECT_EQ(typed, std::vector<std::string>{"1349"});
    // The digits change from the typing colour to black, which shows that the input is closed.
    EXPECT_EQ(pad.PassTexts[0]->GetColor(), Color::Black());
    pad.Add(5);
    pad.Del();
    EXPECT_EQ(pad.Pass(), "1349") << "a fifth key and a delete after the confirmation do nothing";
    EXPECT_EQ(typed.size(), 1u);
    // The pad still stands after 0.15 s and is gone at 0.25 s, so the user can see the last digit
    // before it closes.
    Advance(0.15);
    EXPECT_TRUE(PopupOpen(PopupType::NewRoomPass));
    Advance(0.1);
    EXPECT_FALSE(PopupOpen(PopupType::NewRoomPass));

    // A new showing starts empty, with the title of a new room's passcode; closing calls nobody.
    args->Type = 0;
    PopupController::Instance->ShowPopup(PopupType::NewRoomPass, args);
    EXPECT_EQ(pad.Pass(), "");
    EXPECT_EQ(pad.TitleLabel->GetText(), Translate("Popup/PinPad/Title"));
    pad.Add(1);
    pad.Cancel();
    EXPECT_FALSE(PopupOpen(PopupType::NewRoomPass));
    EXPECT_EQ(typed.size(), 1u);
}

TEST_F(FreeRoomsTest, TheErrorPopupShowsOkForCodesOneAndFiveTheShopForSixAndClosesOtherwise) {
    SignIn();
    RoomErrorPopup& error = Content<RoomErrorPopup>("Room Join Error");
    const struct {
        int Code;
        bool Open, Ok, Shop;
    } cases[] = {{1, true, true, false}, {5, true, true, false}, {6, true, false, true}, {3, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        PopupController::Instance->ShowPopup(PopupType::RoomJoinError, std::make_shared<RoomErrorArgs>(c.Code));
        EXPECT_EQ(PopupOpen(PopupType::RoomJoinError), c.Open);
        if (c.Open) {
            EXPECT_EQ(error.Message->GetText(), Translate("Popup/RoomJoinError/Code" + std::to_string(c.Code)));
            EXPECT_EQ(error.OkButtonGO->ActiveSelf(), c.Ok);
            EXPECT_EQ(error.ShopButtonGO->ActiveSelf(), c.Shop);
        }
        // Each code starts from a closed popup; otherwise code 3 could find the one of code 6
        // still open.
        PopupController::Instance->HideImmediatelyAllPopups();
    }
    // Until the store is there, the shop button closes the popup.
    PopupController::Instance->ShowPopup(PopupType::RoomJoinError, std::make_shared<RoomErrorArgs>(6));
    error.OpenShop();
    EXPECT_FALSE(PopupOpen(PopupType::RoomJoinError));
}

TEST_F(FreeRoomsTest, TheRulesPopupShowsTheRoomsRulesInTheirColours) {
    SignIn();
    GameRules rules;
    // Two rules are changed and the rest keep their defaults, so both colours appear: white for
    // the marriage rule, golden for the untouched Win1001. A term ends in 0 or 1 by the value of
    // its rule.
    rules.AceMarriage = false;
    rules.BidsStep5 = true;
    PopupController::Instance->ShowPopup(PopupType::RoomRules, std::make_shared<RoomRulesArgs>(rules));
    RoomRulesPopup& popup = Content<RoomRulesPopup>("Room Rules");
    EXPECT_EQ(popup.Labels.AceMarriageValue->GetText(), Translate("Common/Rules/ace_marriage_0"));
    EXPECT_EQ(popup.Labels.AceMarriageValue->GetColor(), popup.WhiteColor);
    EXPECT_EQ(popup.Labels.BidsTypeValue->GetText(), Translate("Common/Rules/bids_step_5_1"));
    EXPECT_EQ(popup.Labels.Win1001Value->GetText(), Translate("Common/Rules/win_1001_0"));
    EXPECT_EQ(popup.Labels.Win1001Value->GetColor(), popup.GoldenColor);
}

TEST_F(FreeRoomsTest, KickButtonsShowOnlyInTheOwnersViewAndNeverOnTheOwner) {
    OpenWaiting();
    // The state is raised on the channel's list by hand, so it reaches the view without the back
    // end and may seat a player who exists nowhere else.
    CustomRoomChannel::Lists().UpdateRoomReceived.Raise(State("update_room", uid, {{uid, false}, {"7", true}}));
    EXPECT_TRUE(View().IsMasterView());
    EXPECT_FALSE(KickShown(0));
    EXPECT_TRUE(KickShown(1));
    EXPECT_FALSE(View().RoomViewItems[2]->FullState->ActiveSelf());
    EXPECT_TRUE(View().RoomViewItems[1]->ReadyIconGO->ActiveSelf());
    EXPECT_TRUE(View().ReadyButton->ActiveSelf());
    EXPECT_EQ(View().Players(), (std::vector<std::string>{uid, "7"}));

    // Now "7" owns the room and sits first. A guest sees no kick button, neither on the owner nor
    // on their own seat.
    CustomRoomChannel::Lists().UpdateState.Raise(State("confirm", "7", {{"7", true}, {uid, true}}));
    EXPECT_FALSE(View().IsMasterView());
    EXPECT_FALSE(KickShown(0));
    EXPECT_FALSE(KickShown(1));
    EXPECT_FALSE(View().ReadyButton->ActiveSelf()) << "the user is ready";
    // The mark can be taken back: as soon as a state says that the user is not ready, the button
    // returns.
    CustomRoomChannel::Lists().UpdateState.Raise(State("confirm", "7", {{"7", true}, {uid, false}}));
    EXPECT_TRUE(View().ReadyButton->ActiveSelf());
}

TEST_F(FreeRoomsTest, TheSlotsKickButtonAsksTheChannelToRemoveItsPlayer) {
    OpenWaiting();
    // Back from the background, the room's state is asked for.
    Engine::Current().SetPaused(true);
    Step();
    Engine::Current().SetPaused(false);
    Step();
    ASSERT_TRUE(PumpUntil([&] { return Sent(Topic(), "custom_room:update_room", "aloha"); }));

    CustomRoomChannel::Lists().UpdateRoomReceived.Raise(State("update_room", uid, {{uid, false}, {"7", false}}));
    // Forgets what opening the room has sent, so the count further down starts at this kick.
    server->ForgetRecorded();
    View().RoomViewItems[1]->Kick();
    // The slot sends the id of the player it shows, here "7", and not its own number.
    ASSERT_TRUE(PumpUntil([&] { return Sent(Topic(), "custom_room:kick", R"("subject_id":"7")"); }));
    EXPECT_EQ(CountSent(Topic(), "custom_room:kick"), 1);

    // An empty slot has nobody to remove.
    WaitingItem& fresh = *View().RoomViewItems[2];
    fresh.Kick();
    // The frames leave room for a message that should not come. The count of 1 is still the kick
    // above.
    Step(3);
    (void)PumpUntil([] { return true; });
    EXPECT_EQ(CountSent(Topic(), "custom_room:kick"), 1);
}

TEST_F(FreeRoomsTest, AKickOfTheUsersSeatLeavesAndAKickOfAnotherRedraws) {
    OpenWaiting();
    CustomRoomChannel::Lists().UpdateRoomReceived.Raise(
        State("update_room", "7", {{"7", false}, {uid, false}, {"8", false}}));
    // The user's position counts from 1 and comes from the last room state. The kicks below are
    // measured against it.
    EXPECT_EQ(View().MainPosition(), 2);
    // The kicked seat is number 3 and the user's is 2, so the user stays and the third slot is
    // emptied.
    CustomRoomChannel::Lists().PlayerKick.Raise(State("player_kick", "7", {{"7", false}, {uid, false}}, 0, 3));
    EXPECT_TRUE(View().RoomId());
    EXPECT_FALSE(View().RoomViewItems[2]->FullState->ActiveSelf());

    server->ForgetRecorded();
    // This time the seat number equals the user's. The list in the message no longer holds the
    // user, so the position remembered from before has to decide.
    CustomRoomChannel::Lists().PlayerKick.Raise(State("player_kick", "7", {{"7", false}}, 0, 2));
    EXPECT_FALSE(View().RoomId());
    EXPECT_TRUE(Logs.Contains("RoomView.OnPlayerKick ActionPlayer: 2, _mainPosition: 2"));
    ASSERT_TRUE(PumpUntil([&] { return Sent(Topic(), "custom_room:leave", "bye"); }));
    // The owner is "7", so the user leaves as a guest and must not close the room for the others.
    EXPECT_FALSE(Sent(Topic(), "custom_room:close_room"));
}

TEST_F(FreeRoomsTest, TheOwnerLeavingClosesTheRoomAndAGuestLeavingLeavesIt) {
    const struct {
        bool Owner;
        std::string Event;
    } cases[] = {{true, "custom_room:close_room"}, {false, "custom_room:leave"}};
    Player& bea = SignUp("bea");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Event);
        // The room on the back end belongs to the same user that the raised state names, so the
        // message sent on leaving fits the real owner.
        OpenWaiting(c.Owner ? nullptr : &bea, "");
        // In both rounds bea sits first and the user second. Just the owner's id differs, so the
        // event sent cannot depend on the seat.
        CustomRoomChannel::Lists().UpdateRoomReceived.Raise(
            State("update_room", c.Owner ? uid : bea.Session.UserId, {{bea.Session.UserId, false}, {uid, false}}));
        server->ForgetRecorded();
        View().LeaveRoom();
        ASSERT_TRUE(PumpUntil([&] { return Sent(Topic(), c.Event, "bye"); }));
        // The sum must be 1: an owner who closes the room does not send a leave on top, and a
        // guest does not close it.
        EXPECT_EQ(CountSent(Topic(), "custom_room:close_room") + CountSent(Topic(), "custom_room:leave"), 1);
        EXPECT_TRUE(Logs.Contains("CurrencyManager LeaveRoom"));
        EXPECT_FALSE(View().RoomId());
        Frames(20);
        // The view is taken away after its transition, while the room id is gone as soon as
        // LeaveRoom returns.
        EXPECT_FALSE(View().GetGameObject().ActiveSelf());
    }
    // Silently, with no room open, nothing happens.
    server->ForgetRecorded();
    // The loop has left no room open, so there is no topic to send to, and the call has to do
    // nothing.
    View().LeaveRoomSilent();
    Step(2);
    (void)PumpUntil([] { return true; });
    EXPECT_FALSE(Sent(Topic(), "custom_room:leave"));
}

TEST_F(FreeRoomsTest, ARefusedJoinLeavesAndShowsTheErrorPopup) {
    OpenWaiting();
    // A refusal raised after a successful join, so the view has a room id to give up. Code 6
    // brings the form of the error popup with the shop button.
    CustomRoomChannel::Lists().JoinResult.Raise(
        JoinResultDTO(JsonNode::Parse(R"({"success":false,"code":6,"reason":"no chips"})")));
    EXPECT_FALSE(View().RoomId());
    EXPECT_TRUE(Logs.Contains("JoinResult: False Code: 6, Reason: no chips"));
    ASSERT_TRUE(PopupOpen(PopupType::RoomJoinError));
    EXPECT_TRUE(Content<RoomErrorPopup>("Room Join Error").ShopButtonGO->ActiveSelf());
}

TEST_F(FreeRoomsTest, AStateWithTheGameStartedHandsOverHalfASecondAndTheTransitionLater) {
    OpenWaiting();
    CustomRoomChannel::Lists().UpdateRoomReceived.Raise(
        State("update_room", "7", {{"7", true}, {uid, true}, {"8", true}}, 1));
    // Both messages say that the game has started, yet the start is counted once: the second must
    // not begin another handover.
    CustomRoomChannel::Lists().GameStart.Raise(State("game_start", "7", {{"7", true}, {uid, true}, {"8", true}}, 1));
    EXPECT_EQ(Preferences().GameId(), "g9");
    EXPECT_EQ(Logs.Count("AnalyticsManager free_game_start"), 1);
    // The block keeps the user from pressing anything during the wait, such as leaving a room
    // whose game is about to load.
    EXPECT_TRUE(View().BlockUI->ActiveSelf());
    // 0.5 s, then the scene loads at the transition's frame 109.
    Step(29);
    EXPECT_EQ(View().RootCanvas->SortingOrder, 0);
    Step(1);
    EXPECT_EQ(View().RootCanvas->SortingOrder, 100);
    // Stops one frame short of the load, so a scene that loads early is caught as well as one that
    // loads late.
    Step(PrepareGameAnimations::LoadSceneFrame - 1);
    EXPECT_TRUE(loaded.empty() || loaded.back() != "game play");
    Step(2);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), "game play");
}

TEST_F(FreeRoomsTest, TheFriendsPopupListsInvitableFriendsByRatingAndRemembersInvitationsPerRoom) {
    SignIn();
    Player& bea = SignUp("bea");
    Player& cat = SignUp("cat");
    Player& dan = SignUp("dan");
    for (Player* each : {&bea, &cat, &dan})
        server->Data().AddRelationship(uid, each->Session.UserId);
    // Set on the back end and not on the client, so that the popup learns from the reply that dan
    // takes no invitations.
    server->Data().SetUserValue(dan.Session.UserId, "allow_game_invites", "0");
    const std::string room = OthersRoom(players.at("ann"), "Mine", 100, "1234");
    Preferences().SetSession(players.at("ann").Session);

    // Shows the popup as the waiting room does, with the room, its passcode and the ids of those
    // inside, who are not to be listed.
    const auto show = [&](const std::string& roomId, std::vector<std::string> inRoom) {
        auto args = std::make_shared<InviteFriendsToRoomArgs>();
        args->RoomId = roomId;
        args->PassCode = "1234";
        args->Players = std::move(inRoom);
        PopupController::Instance->ShowPopup(PopupType::FreeRoomInvite, args);
    };
    InviteFriendsToRoomPopup& popup = Content<InviteFriendsToRoomPopup>("Invite Friends");
    const auto shown = [&] {
        std::vector<std::string> ids;
        for (InviteFriendsToRoomItem* row : popup.ShownRows())
            ids.push_back(row->FriendId());
        return ids;
    };
    show(room, {uid, cat.Session.UserId});
    // The list comes by HTTP, so the rows appear some time after the popup has opened.
    ASSERT_TRUE(PumpUntil([&] { return !shown().empty(); }));
    EXPECT_EQ(shown(), std::vector<std::string>{bea.Session.UserId}) << "cat is in the room, dan takes no invitations";

    // Invited: the button goes, and stays gone for this room.
    InviteFriendsToRoomItem& row = *popup.ShownRows().front();
    Connect(bea);
    Request(bea, "lobby:" + bea.Session.UserId, "phx_join", Json::object());
    row.Invite();
    // The second call comes before the first has its reply and must send nothing: one request is
    // recorded below.
    row.Invite();
    ASSERT_TRUE(PumpUntil([&] { return row.IsInvited(); }));
    EXPECT_FALSE(row.InviteButton->ActiveSelf());
    EXPECT_EQ(Bodies("/api/custom_game/invite").size(), 1u);
    EXPECT_EQ(FormValue(Bodies("/api/custom_game/invite").back(), "pass_code"), "1234");
    PopupController::Instance->HideImmediatelyPopup(PopupType::FreeRoomInvite);
    show(room, {uid});
    // This time cat is not given as seated, so she is listed beside bea. Her button is there, and
    // bea's stays away although the popup was closed in between.
    ASSERT_TRUE(PumpUntil([&] { return shown().size() == 2; }));
    for (InviteFriendsToRoomItem* each : popup.ShownRows())
        EXPECT_EQ(each->InviteButton->ActiveSelf(), each->FriendId() != bea.Session.UserId);
    PopupController::Instance->HideImmediatelyPopup(PopupType::FreeRoomInvite);
    show("another", {uid});
    // Two rows were listed in the showing before as well, so their number alone would not tell the
    // new list from the old. The wait therefore asks for a button too: for another room bea counts
    // as not invited.
    ASSERT_TRUE(PumpUntil([&] { return shown().size() == 2 && popup.ShownRows().front()->InviteButton->ActiveSelf(); }));
    for (InviteFriendsToRoomItem* each : popup.ShownRows())
        EXPECT_TRUE(each->InviteButton->ActiveSelf());
}

TEST_F(FreeRoomsTest, TheOtherSlotFormShowsOfflineReadyAndKickAsItsFlagsSay) {
    SignIn();
    RoomViewItem& slot = Spawn<RoomViewItem>("Slot");
    const auto child = [&](const char* name) { return Ref<GameObject>(&GameObject::Create(name)); };
    // The slot is wired by hand, without a prefab or a room, so its parts must be set before the
    // step that starts it.
    slot.FullState = child("Full");
    slot.EmptyState = child("Empty");
    slot.Offline = child("Offline");
    slot.ReadyLabel = child("Ready");
    slot.KickButton = child("Kick");
    slot.ScreenNameLabel = GameObject::Create("Name").AddComponent<Text>();
    Step();
    EXPECT_TRUE(slot.EmptyState->ActiveSelf()) << "empty from the start";
    UserItem user(JsonNode::Parse(R"({"id":"7","username":"<b>V</b>","online":true})"));
    const struct {
        bool MasterView, IsMaster, Online, Kick;
    } cases[] = {{true, false, true, true}, {true, true, false, false}, {false, false, true, false}};
    for (const auto& c : cases) {
        user.Online = c.Online;
        slot.SetState(c.MasterView, c.IsMaster, user);
        EXPECT_EQ(slot.KickButton->ActiveSelf(), c.Kick);
        EXPECT_EQ(slot.Offline->ActiveSelf(), !c.Online);
        EXPECT_TRUE(slot.FullState->ActiveSelf());
        EXPECT_FALSE(slot.EmptyState->ActiveSelf());
    }
    EXPECT_EQ(slot.ScreenNameLabel->GetText(), "<b>V</b>");
    EXPECT_FALSE(slot.ScreenNameLabel->RichText);
    slot.SetReady(true);
    EXPECT_TRUE(slot.ReadyLabel->ActiveSelf());
    // Emptying the slot has to clear the ready mark too, or the next player to sit down would look
    // ready.
    slot.SetEmptyState();
    EXPECT_FALSE(slot.ReadyLabel->ActiveSelf());
}

TEST_F(FreeRoomsTest, OnlyAcceptedFriendsWhoTakeInvitationsAndAreNotInTheRoomAreListed) {
    SignIn();
    auto args = std::make_shared<InviteFriendsToRoomArgs>();
    args->RoomId = "c1";
    args->Players = {"5"};
    PopupController::Instance->ShowPopup(PopupType::FreeRoomInvite, args);
    InviteFriendsToRoomPopup& popup = Content<InviteFriendsToRoomPopup>("Invite Friends");
    // Builds one friend entry as the back end sends it. Status 2 is an accepted friend and 1 a
    // pending one; the entry's own id, "r" and the number, differs from the friend's so that
    // mixing them up would show.
    const auto entry = [](const std::string& id, int status, bool allows, int rating, const std::string& name = "F") {
        return Json{{"id", "r" + id}, {"status", status}, {"friend_id", id},
                    {"friend", {{"id", id}, {"username", name}, {"rating", rating}, {"allow_game_invites", allows}}}};
    };
    // The entries to be left out have ratings of 900 and 999, above those that stay, so one that
    // slips through would stand first. Of the two that remain, 700 comes before 100, against the
    // order in the list.
    const Json list = Json::array({entry("1", 1, true, 900), entry("2", 2, false, 900), entry("3", 2, true, 100),
                                   entry("4", 2, true, 700, "<i>x</i>"), entry("5", 2, true, 999),
                                   entry(uid, 2, true, 999)});
    popup.UpdateFriendsList(FriendsListDTO(Json{{"data", {{"list", list}}}}.dump()));
    std::vector<std::string> ids;
    for (InviteFriendsToRoomItem* row : popup.ShownRows())
        ids.push_back(row->FriendId());
    EXPECT_EQ(ids, (std::vector<std::string>{"4", "3"})) << "pending, refusing, seated and own entries are left out";
    EXPECT_EQ(popup.ShownRows().front()->UsernameLabel->GetText(), "<i>x</i>");
    EXPECT_FALSE(popup.ShownRows().front()->UsernameLabel->RichText);

    // A shorter list hides the rows it does not use.
    popup.UpdateFriendsList(FriendsListDTO(Json{{"data", {{"list", Json::array({entry("3", 2, true, 100)})}}}}.dump()));
    EXPECT_EQ(popup.ShownRows().size(), 1u);
}

TEST_F(FreeRoomsTest, TheFriendsStatusPicksItsTerm) {
    // Any of the room statuses here gives the in-game term, and an empty status is read as
    // offline, just as the word itself is. "none" has a term of its own.
    const std::pair<std::string, std::string> cases[] = {
        {"lobby", "Friends/TabFriends/StatusOnline"},   {"roomtype_1", "Friends/TabFriends/StatusInGame"},
        {"roomtype_2", "Friends/TabFriends/StatusInGame"}, {"none", "Friends/TabFriends/StatusNone"},
        {"", "Friends/TabFriends/StatusOffline"},       {"offline", "Friends/TabFriends/StatusOffline"}};
    for (const auto& [status, term] : cases)
        EXPECT_EQ(InviteFriendsToRoomItem::StatusTerm(status), term) << status;
}

TEST_F(FreeRoomsTest, TheInvitationMenuSharesTheLinkUnloggedAndFollowsTheFriendSettings) {
    OpenWaiting();
    RoomViewInviteOptions& options = *View().RoomViewInviteOptions;
    const struct {
        std::string Settings;
        bool Usable;
    } cases[] = {{"", true},
                 {R"(,"friends_setting":{"allow_game_invites":false,"show_in_the_friends_list":true})", false},
                 {R"(,"friends_setting":{"allow_game_invites":true,"show_in_the_friends_list":false})", false},
                 {R"(,"friends_setting":{"allow_game_invites":true,"show_in_the_friends_list":true,
                     "disable_friends_feature":true})",
                  false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Settings);
        // The settings are read when the menu opens, so the rating has to be stored before
        // ShowOptions.
        Preferences().SetUserRating(UserRating(R"({"id":")" + uid + R"(","username":"Ann")" + c.Settings + "}"));
        options.ShowOptions();
        // The second call falls into the running animation; the menu must still end at its full
        // size and stop being busy.
        options.ShowOptions();
        EXPECT_TRUE(options.IsBusy());
        Advance(0.25);
        EXPECT_FALSE(options.IsBusy());
        EXPECT_EQ(options.OptionsListRect->SizeDelta, RoomViewInviteOptions::EndSize);
        // Two buttons share one entry, a working one and a dimmed one, so they must be opposite in
        // each case.
        EXPECT_EQ(options.FromListOnButton->ActiveSelf(), c.Usable);
        EXPECT_EQ(options.FromListOffButton->ActiveSelf(), !c.Usable);
        options.HideOptions();
        Advance(0.25);
        EXPECT_FALSE(options.OptionsListRect->GetGameObject().ActiveSelf());
    }

    // The friends entry opens the friends popup for this room, without those who sit in it.
    CustomRoomChannel::Lists().UpdateRoomReceived.Raise(State("update_room", uid, {{uid, false}, {"7", false}}));
    options.ShowFriendsList();
    ASSERT_TRUE(PopupOpen(PopupType::FreeRoomInvite));
    PopupController::Instance->HideImmediatelyAllPopups();
    Advance(0.25);

    // Puts a plain rating back, without friend settings and with the name "ann", which the shared
    // text is expected to hold.
    SetChips(100);
    Logs.Clear();
    options.ShareInviteLink();
    auto& sheet = static_cast<FakeShareSheet&>(Service<ShareSheet>());
    ASSERT_EQ(sheet.Shared.size(), 1u);
    // Built a second time from the same room and passcode, the link must come out equal, so the
    // shared one is compared as a whole.
    const std::string link = *InviteGameData(room, "1234").DeepLink();
    EXPECT_EQ(sheet.Shared[0].Link, link);
    EXPECT_EQ(sheet.Shared[0].Text, Translate("Friends/DeeplinkShare/FreeGameInvite/Text", "ann"));
    EXPECT_TRUE(Logs.Contains("an invitation link was shared"));
    EXPECT_THAT(link, testing::StartsWith("https://link.quorvane.example/invite?data="));
    // The link's data carries the passcode in encoded form, so both the encoded text and the plain
    // digits must be missing from the log.
    EXPECT_FALSE(Logs.Contains(InviteGameData(room, "1234").Base64Data));
    EXPECT_FALSE(Logs.Contains("1234"));
}


// The whole road over real HTTP and socket: the screens' presses, the back end's rooms and other users.
class FreeRoomEndToEndTest : public FreeRoomsTest {
protected:
    void TypePin(const std::string& digits) {
        // Presses one key object per digit, so each digit goes through the pad's buttons and not
        // straight to Add.
        for (char digit : digits)
            Press("Canvas/Popups/Room Pass/Card/Keys/" + std::string(1, digit));
    }

    WaitingItem* SlotOf(const std::string& name) {
        for (const Ref<WaitingItem>& slot : View().RoomViewItems)
            if (slot->FullState->ActiveSelf() && slot->ScreenName->GetText() == name)
                return slot.Get();
        return nullptr;
    }

    void OpenRoomsTab() {
        SignIn();
        Press("Canvas/Home/Container/Start");
        Frames(10);
        Press("Canvas/Select Game/Tabs/Tab2/Header");
        Step(20);
    }
};

TEST_F(FreeRoomEndToEndTest, AsOwnerTheClientCreatesALockedRoomKicksAGuestAndStartsWhenAllAreReady) {
    Player& bea = SignUp("bea");
    Player& cat = SignUp("cat");
    Player& dan = SignUp("dan");
    OpenRoomsTab();
    Press("Canvas/Select Game/Tabs/Tab2/Clip/HideButtons/Buttons/Create");
    Frames(20);
    Prepare().RoomName->SetText("Evening");
    Press("Canvas/Rooms Create/Form/Pass/Open");
    ASSERT_TRUE(PopupOpen(PopupType::NewRoomPass));
    TypePin("1234");
    // Waits out the delay with which the pad hides after the fourth digit.
    Advance(1);
    EXPECT_FALSE(PopupOpen(PopupType::NewRoomPass));
    EXPECT_EQ(Prepare().RoomPassword->GetText(), "1234");

    // From here on the record and the log belong to the create and the join, so `at(0)` is this
    // room's request and the passcode is searched for in their lines.
    server->ForgetRecorded();
    Logs.Clear();
    Press("Canvas/Rooms Create/Create");
    ASSERT_TRUE(PumpUntil([&] { return View().RoomId().has_value(); }));
    room = *View().RoomId();
    EXPECT_EQ(FormValue(Bodies("/api/custom_game/create").at(0), "passcode"), "1234");
    Frames(30);
    ASSERT_TRUE(View().GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("JoinResult: True"); }));
    EXPECT_TRUE(Sent(Topic(), "phx_join", R"("passcode":"1234")"));
    EXPECT_FALSE(Logs.Contains("1234")) << "the passcode is in no log line";

    for (Player* guest : {&bea, &cat}) {
        Connect(*guest);
        // The guests join by socket, and the owner's screen learns of them through the back end's
        // messages, which is what the wait below is for.
        ASSERT_EQ(JoinRoom(*guest, room, "1234").value("success", false), true);
    }
    ASSERT_TRUE(PumpUntil([&] { return SlotOf("cat") && SlotOf("bea") && SlotOf("ann"); }));
    EXPECT_TRUE(View().IsMasterView());
    EXPECT_FALSE(SlotOf("ann")->KickButton->ActiveSelf());
    ASSERT_TRUE(SlotOf("cat")->KickButton->ActiveSelf());
    Press(*SlotOf("cat")->KickButton);
    ASSERT_TRUE(PumpUntil([&] { return !SlotOf("cat"); }));
    // The kicked guest is told by the same event that the client handles when its own user is
    // removed.
    EXPECT_EQ(LastPushed(cat, Topic()), "player_kick");

    // The room seats three, so dan can come in once cat's seat is free.
    Connect(dan);
    ASSERT_EQ(JoinRoom(dan, room, "1234").value("success", false), true);
    ASSERT_TRUE(PumpUntil([&] { return SlotOf("dan") != nullptr; }));
    for (Player* guest : {&bea, &dan})
        Request(*guest, Topic(), "custom_room:confirm", {{"message", "aloha"}});
    ASSERT_TRUE(PumpUntil([&] { return SlotOf("dan")->ReadyIconGO->ActiveSelf(); }));
    // Both guests are ready and ann is not, so no game may load yet. Her press below is the last
    // mark the back end is waiting for.
    EXPECT_TRUE(loaded.empty() || loaded.back() != "game play");
    Press("Canvas/Rooms Waiting/Root/Hints/Ready");
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty() && loaded.back() == "game play"; }, 5));
    const std::string game = Preferences().GameId();
    ASSERT_FALSE(game.empty());
    // The game scene has to join the topic of the id that the start stored, which shows that the
    // id survived the change of scene.
    ASSERT_TRUE(PumpUntil([&] { return Sent("gameplay:" + game, "phx_join"); }));
    EXPECT_EQ(Logs.Count("AnalyticsManager free_game_start"), 1);
}

TEST_F(FreeRoomEndToEndTest, AsGuestAWrongPasscodeShowsTheErrorPopupAndTheRightOneOpensTheWaitingRoom) {
    Player& bea = SignUp("bea");
    room = OthersRoom(bea, "Bea's table", 100, "1234");
    OpenRoomsTab();
    Press("Canvas/Select Game/Tabs/Tab2/Clip/HideButtons/Buttons/Find");
    Frames(20);
    // Looks the cell up anew at each call instead of keeping a pointer, since the scroller decides
    // which cells are active. A cell without data is skipped, and null means that the room is not
    // in the list at this moment.
    const auto cell = [&]() -> RoomJoinItemView* {
        for (CellView* each : Join().JoinPanel->Scroller->ActiveCells())
            if (auto* view = dynamic_cast<RoomJoinItemView*>(each); view && view->Data() &&
                                                                  view->Data()->RoomInfo.RoomId == room)
                return view;
        return nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return cell() != nullptr; }, 3));
    EXPECT_EQ(cell()->NameLabel->GetText(), "Bea's table");
    EXPECT_TRUE(cell()->LockIcon->ActiveSelf());

    const struct {
        std::string Pin;
        bool Joined;
    } tries[] = {{"1233", false}, {"1234", true}};
    for (const auto& attempt : tries) {
        SCOPED_TRACE(attempt.Pin);
        // Without this the refusal of the first try would already satisfy the second try's wait
        // for "JoinResult: ".
        Logs.Clear();
        Press(*cell()->Button);
        ASSERT_TRUE(PopupOpen(PopupType::NewRoomPass));
        EXPECT_EQ(Content<RoomPass>("Room Pass").TitleLabel->GetText(), Translate("Popup/PinPad/TitleJoin"));
        TypePin(attempt.Pin);
        ASSERT_TRUE(StepUntil([&] { return Logs.Contains("JoinResult: "); }, 3));
        Frames(30);
        if (attempt.Joined) {
            EXPECT_TRUE(Logs.Contains("JoinResult: True"));
            EXPECT_FALSE(PopupOpen(PopupType::RoomJoinError));
            ASSERT_TRUE(View().GetGameObject().ActiveInHierarchy());
            // bea has opened no socket here and still has a slot: creating the room over HTTP has
            // seated her.
            ASSERT_TRUE(PumpUntil([&] { return SlotOf("ann") && SlotOf("bea"); }));
            EXPECT_FALSE(View().IsMasterView());
            EXPECT_FALSE(SlotOf("bea")->KickButton->ActiveSelf());
        } else {
            // A wrong passcode is found out by the back end and not by the pad, so it comes back
            // as a refused join with code 1, and the waiting room is taken away again.
            EXPECT_TRUE(Logs.Contains("JoinResult: False Code: 1"));
            ASSERT_TRUE(PopupOpen(PopupType::RoomJoinError));
            EXPECT_EQ(Content<RoomErrorPopup>("Room Join Error").Message->GetText(),
                      Translate("Popup/RoomJoinError/Code1"));
            EXPECT_FALSE(View().GetGameObject().ActiveSelf());
            Press("Canvas/Popups/Room Join Error/Card/OK");
            Frames(20);
            // After the popup the list has to hold the room again before the next round can press
            // its cell.
            ASSERT_TRUE(StepUntil([&] { return cell() != nullptr; }, 3));
        }
        EXPECT_FALSE(Logs.Contains(attempt.Pin)) << "the passcode is in no log line";
    }
}

// The owner's invitation list over real HTTP and socket: a friend whose socket is open is online, one without is not.
TEST_F(FreeRoomEndToEndTest, TheInviteListShowsAFriendWithAnOpenSocketOnline) {
    Player& bea = SignUp("bea");
    Player& cat = SignUp("cat");
    for (Player* each : {&bea, &cat})
        server->Data().AddRelationship(uid, each->Session.UserId);
    // bea has an open socket and cat has none; nothing else differs between the two, so the status
    // shown must come from the connection.
    Connect(bea);
    OpenRoomsTab();
    Press("Canvas/Select Game/Tabs/Tab2/Clip/HideButtons/Buttons/Create");
    Frames(20);
    Prepare().RoomName->SetText("Evening");
    Press("Canvas/Rooms Create/Create");
    ASSERT_TRUE(PumpUntil([&] { return View().RoomId().has_value(); }));
    Frames(30);
    ASSERT_TRUE(View().GetGameObject().ActiveInHierarchy());

    Button* invite = nullptr;
    for (Button* each : View().GetGameObject().GetComponentsInChildren<Button>())
        if (each->GetGameObject().Name() == "Invite")
            invite = each;
    ASSERT_NE(invite, nullptr);
    Press(*invite);
    // The entries of the menu are pressed after its opening animation has run out.
    Advance(0.25);
    Press(*View().RoomViewInviteOptions->FromListOnButton);
    ASSERT_TRUE(PopupOpen(PopupType::FreeRoomInvite));
    InviteFriendsToRoomPopup& popup = Content<InviteFriendsToRoomPopup>("Invite Friends");
    ASSERT_TRUE(PumpUntil([&] { return popup.ShownRows().size() == 2; }));
    for (InviteFriendsToRoomItem* row : popup.ShownRows()) {
        const bool online = row->FriendId() == bea.Session.UserId;
        EXPECT_EQ(row->OnlineStatusLabel->GetText(),
                  Translate(online ? "Friends/TabFriends/StatusOnline" : "Friends/TabFriends/StatusOffline"))
            << row->FriendId();
    }
}

} // namespace
} // namespace qv::test
