#include "TableFixture.h"

#include "core/services/AppRating.h"
#include "platform/ui/text/RichText.h"
#include "table/cards/Card.h"
#include "table/panels/FinishGameControl.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace testing;

// Each override notes its call and does nothing else, so a test sees which podium form was asked
// for and in what order.
class RecordingPodium : public Recording<TablePodium> {
public:
    void SetInfo(int position, const GameCommand&) override { Note(Fmt("SetInfo {}", position)); }
    void Show() override { Note("Show"); }
    void ShowRooms() override { Note("ShowRooms"); }
    void ShowSingleplayer() override { Note("ShowSingleplayer"); }
    void ApplyAdsBonus(const GameCommand&) override { Note("ApplyAdsBonus"); }
    bool IsOpen() const override { return false; } // The table never asks.
};

class RecordingGameDoneScreen : public Recording<TableGameDoneScreen> {
public:
    void SetGameDonePrepare(const GameCommand&) override { Note("SetGameDonePrepare"); }
    // Raises Showed as well as noting the call, because this override runs in place of the base
    // method and nothing else in the class sets the flag.
    void ShowPrepare() override {
        Showed = true;
        Note("ShowPrepare");
    }
    void SetGameDonePromoStart(const GameCommand&) override { Note("SetGameDonePromoStart"); }
    void SetGameDonePromoWin(const GameCommand&) override { Note("SetGameDonePromoWin"); }
    void SetGameDonePromoLose(const GameCommand&) override { Note("SetGameDonePromoLose"); }
    void ToPromoStart() override { Note("ToPromoStart"); }
    void ToPromoWin() override { Note("ToPromoWin"); }
    void ToPromoLose() override { Note("ToPromoLose"); }
    void ToPodium() override { Note("ToPodium"); }
};

class RecordingGiftAnimator : public Recording<TableGiftAnimator> {
public:
    // Notes x and y of both points. The z values are left out, so a wrong depth would not fail a
    // test.
    void LaunchMessage(const SpritePtr&, Vector3 from, Vector3 to) override {
        Note(Fmt("LaunchMessage {},{} {},{}", from.x, from.y, to.x, to.y));
    }
};

// Knows the smile "wink", the gift product "rose" with its sprite, and the deleted product "old".
class FakePacks : public TablePacks {
public:
    // Answers for both kinds of pack at once. GetSprite ignores it and still returns a sprite, so
    // a table that did not ask Loaded first would be caught.
    bool IsLoaded = true;

    bool Loaded(ChatPackKind) const override { return IsLoaded; }
    SpritePtr GetSprite(ChatPackKind kind, const std::string&, const std::string& codename) const override {
        if (kind == ChatPackKind::Smiles)
            return codename == "wink" ? _sprite : nullptr;
        // The deleted product has a sprite too. That way the Deleted flag alone can be what keeps
        // the gift from showing.
        return codename == "rose" || codename == "old" ? _sprite : nullptr;
    }
    std::optional<TableGiftProduct> GetProductDescription(const std::string& codename) const override {
        if (codename != "rose" && codename != "old")
            return std::nullopt;
        return TableGiftProduct{.Codename = codename, .Deleted = codename == "old"};
    }

private:
    // One blank sprite serves all the names, since the tests check whether a picture is there and
    // not which one it is.
    SpritePtr _sprite = std::make_shared<Sprite>();
};

// Keeps the reported places in a vector owned by the test. It holds a reference, so that vector
// must still exist whenever a finished game is reported.
class RecordingRating : public AppRating {
public:
    explicit RecordingRating(std::vector<int>& places) : _places(places) {}
    void SetGameFinished(int place) override { _places.push_back(place); }
    void ReturnToMainMenu() override {}
    void GoRateApp() override {}

private:
    std::vector<int>& _places;
};

// An online table seated from a full state, with the local user at `position`, and the end-of-game screens.
class TablePlayTest : public TableFixture {
protected:
    // The end screens are attached before the state is applied, and the clear comes last, so a
    // test begins with a seated table and an empty journal. The state waits for the local seat
    // and, by default, belongs to a rating room.
    void Start(int position = 1, int roomType = 1) {
        StartOnline();
        Build([&] {
            GameObject& root = GameObject::Create("Game End");
            table->Podium = &AddScreen<RecordingPodium>(root, "Podium");
            table->GameDonePrepare = &AddScreen<RecordingGameDoneScreen>(root, "Prepare");
            table->PodiumPromoStart = &AddScreen<RecordingGameDoneScreen>(root, "PromoStart");
            table->PodiumPromoWin = &AddScreen<RecordingGameDoneScreen>(root, "PromoWin");
            table->PodiumPromoLose = &AddScreen<RecordingGameDoneScreen>(root, "PromoLose");
        });
        GameCommand command = MakeCommand(qv::GameState::Play, position);
        command.RoomType = roomType;
        command.WaitFor = position;
        table->UpdateGame(command);
        calls.clear();
    }

    // Seat 1 holds the one bid above 0, so it is the declarer with 120, whichever seat is to play.
    static GameCommand PlayTurn(int waitFor, int position = 1) {
        GameCommand command = MakeCommand(qv::GameState::Play, position);
        command.WaitFor = waitFor;
        command.Bids = {{1, 120}, {2, 0}, {3, 0}};
        return command;
    }

    // A finished deal whose last score line gives each seat a score and a reason.
    static GameCommand ResultsOf(std::initializer_list<std::pair<int, const char*>> points) {
        GameCommand command = MakeCommand(qv::GameState::Results);
        command.ScoreList = qv::ScoreList(SeatCount);
        // Adds the line that the loop below fills; without it List() would have no last line to
        // write to.
        command.ScoreList.InitScoreLine(command);
        // Score points are indexed by seat number, so counting starts at 1 and the pairs must be
        // given in seat order.
        int seat = 1;
        for (const auto& [score, reason] : points) {
            // The list has no setter of a scored cell; the test writes the one line it made.
            ScorePoint& point = const_cast<ScoreLine&>(command.ScoreList.List().back()).ScorePoints[seat++];
            point.Score = score;
            point.Reason = reason;
        }
        return command;
    }

    // Attaches a recording component whose Name becomes the prefix of its journal lines, such as
    // "Podium.". The object is created before the name is moved into the screen, because the move
    // may leave the string empty.
    template <class T>
    T& AddScreen(GameObject& root, std::string name) {
        auto& screen = GameObject::Create(name, &root).AddComponent<T>();
        screen.Name = std::move(name);
        screen.Calls = &calls;
        return screen;
    }
};

TEST_F(TablePlayTest, EachSeatGetsOneResultLineByItsScoreAndReason) {
    Start();
    // A reason picks its own sentence, as with the fall at 555. Without a reason the score
    // decides: 0 scores nothing, and 40 is named as it is.
    table->Results(ResultsOf({{-120, "auto_fall_555"}, {0, ""}, {40, ""}}));
    EXPECT_THAT(CallsOf("Status."), ElementsAre("Status.AddMessage Ann falls at 555, -120",
                                                "Status.AddMessage Bea scores nothing",
                                                "Status.AddMessage Cid scores 40"));
    calls.clear();
    // An unknown reason silences the seat instead of falling back to the score, so Ann gets no
    // line. Bea's reason wins over her positive 60, and a negative score without a reason is still
    // written as a score.
    table->Results(ResultsOf({{0, "no_such_reason"}, {60, "barrel_fail"}, {-5, ""}}));
    EXPECT_THAT(CallsOf("Status."),
                ElementsAre("Status.AddMessage Bea fails the barrel, 60", "Status.AddMessage Cid scores -5"))
        << "a reason without a text adds no line";
    // The journal was cleared in between, so this covers the second result alone. The rest of the
    // entry is not checked.
    EXPECT_THAT(CallsOf("ScoreList."), ElementsAre(StartsWith("ScoreList.UpdateList 3")));
}

TEST_F(TablePlayTest, TheTrumpMasterAloneShowsTheTrumpAndAnAceMarriageShowsFive) {
    struct Case {
        int Master;
        CardSuit Suit;
        Journal Marks; // Seats 1, 2, 3: views P0, P1, P2.
    };
    const Case cases[] = {
        {2, CardSuit::suit_I, {"P0.SetTrumpSuit 0", "P1.SetTrumpSuit 5", "P2.SetTrumpSuit 0"}},
        {3, CardSuit::suit_H, {"P0.SetTrumpSuit 0", "P1.SetTrumpSuit 0", "P2.SetTrumpSuit 4"}},
        {0, CardSuit::suit_H, {"P0.SetTrumpSuit 0", "P1.SetTrumpSuit 0", "P2.SetTrumpSuit 0"}},
    };
    Start();
    for (const Case& c : cases) {
        calls.clear();
        GameCommand turn = PlayTurn(2);
        turn.TrumpMaster = c.Master;
        turn.TrumpSuit = c.Suit;
        table->WaitForPlay(turn);
        // CallsOf takes one prefix, so the views are gathered one after another. The result is in
        // seat order, whatever order the table called them in.
        Journal marks = CallsOf("P0.SetTrumpSuit");
        for (const char* view : {"P1.SetTrumpSuit", "P2.SetTrumpSuit"})
            for (const std::string& call : CallsOf(view))
                marks.push_back(call);
        EXPECT_EQ(marks, c.Marks) << "master " << c.Master;
    }
}

TEST_F(TablePlayTest, TheFirstPlayTurnAnnouncesTheDeclarerOnceAndShowsItsBid) {
    Start();
    // Puts the table into bidding first, so that the next state is the change from bidding to play
    // that triggers the announcement.
    GameCommand bidding = MakeCommand(qv::GameState::Bidding);
    bidding.WaitFor = 2;
    bidding.Bids = {{1, -1}, {2, -1}, {3, -1}};
    table->ProcessWaitForBid(bidding);
    calls.clear();

    table->WaitForPlay(PlayTurn(1));
    EXPECT_THAT(CallsOf("Status."), ElementsAre("Status.AddMessage Ann bids 120"));
    EXPECT_THAT(CallsOf("P0.ShowBalloonBid"), ElementsAre("P0.ShowBalloonBid 120 true"));
    EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.UpdateWaitForPlay")) << "the local lead asks for its cards";

    calls.clear();
    // Now seat 1 has a card on the table and seat 2 is to play. The declarer must not be announced
    // again; view P0 shows the played card and P1 gets the turn.
    GameCommand second = PlayTurn(2);
    second.Table = MakeCards({{1, 21}});
    table->WaitForPlay(second);
    EXPECT_THAT(CallsOf("Status."), IsEmpty());
    EXPECT_THAT(CallsOf("P0.SetPlay"), ElementsAre("P0.SetPlay 0 false"));
    EXPECT_THAT(CallsOf("P1.GoPlay"), ElementsAre("P1.GoPlay false 0 20000 20000 0 false"));
}

TEST_F(TablePlayTest, ACompletedTrickGoesToItsWinnerWithTheLastCard) {
    Start();
    table->WaitForPlay(PlayTurn(3));
    calls.clear();
    GameCommand next = PlayTurn(2);
    // The third card never appears in Table: it arrives together with the finished trick in
    // PrevTable. The table has to play it from there, as card 2 on view P2, or the last card would
    // be missing.
    next.PrevTable = MakeCards({{1, 21}, {1, 22}, {1, 23}});
    next.WonList = {2};
    table->WaitForPlay(next);
    EXPECT_THAT(CallsOf("P2.SetPlay"), ElementsAre("P2.SetPlay 2 false"));
    // The winner is seat 2, which is view 1. The same index goes to the helper, along with the
    // three cards of the trick.
    EXPECT_THAT(CallsOf("CardsOnTable."), ElementsAre("CardsOnTable.GrabFromTable 1"));
    EXPECT_THAT(CallsOf("PrevTableHelper."), ElementsAre("PrevTableHelper.SetCards 3 1"));
}

TEST_F(TablePlayTest, ACardDroppedBackInThePlaySendsNothingAndOnATableZoneIsPlayed) {
    Start();
    Card& card = Spawn<Card>("Card");
    card.SetValue(CardValue("7", 1, CardRank::rank_A, CardSuit::suit_H));
    // Starts out invalid, so that the true value expected below can come from nothing but the
    // drop.
    card.SetIsValid(false);
    // Zone 0 returns the card to the hand: it becomes playable again and nothing is sent. Zone 2
    // plays it, and the view shows the card before the request leaves.
    table->SendCardMove(card, 0);
    EXPECT_THAT(CallsOf("Link."), IsEmpty());
    EXPECT_TRUE(card.IsValid());
    table->SendCardMove(card, 2);
    EXPECT_THAT(CallsFrom("P0.SetPlay"), ElementsAre("P0.SetPlay 7 true", "Link.SendPlay 7"));
}

TEST_F(TablePlayTest, ASurrenderCollectsTheCardsAndNamesTheDeclarer) {
    Start();
    GameCommand surrender = ResultsOf({{-60, ""}, {0, ""}, {0, ""}});
    // WaitFor names the seat that gives up. Its balloon speaks, and its score of -60 is the cost
    // in the second line; the zeros of the other seats add no lines here, unlike in Results.
    surrender.WaitFor = 1;
    table->Surrender(surrender);
    EXPECT_THAT(CallsOf("Deck."), ElementsAre("Deck.CollectCards 1 false"));
    EXPECT_THAT(CallsOf("P0.ShowBalloonPhrase"), ElementsAre("P0.ShowBalloonPhrase none I give up this one"));
    EXPECT_THAT(CallsOf("Status."), ElementsAre("Status.AddMessage Ann surrenders the deal",
                                                "Status.AddMessage The surrender costs -60"));
}

// Room type 2 skips the preparing screen, and the podium is shown in its rooms form instead.
TEST_F(TablePlayTest, AnOnlineFreeRoomShowsNoLoadingScreenAndEndsOnTheRooms) {
    Start(1, 2);
    GameCommand done = MakeCommand(qv::GameState::GameDone);
    done.RoomType = 2;
    done.Result = {{1, 1}, {2, 2}, {3, 3}};
    table->UpdateGameDone(done);
    EXPECT_THAT(CallsOf("Prepare."), IsEmpty());
    EXPECT_THAT(Logs.Lines(LogLevel::Info), Contains("Podium RunJingle"));
    // Checking at 1.9 and again at 2.1 seconds brackets the delay without depending on the exact
    // frame.
    Advance(1.9);
    EXPECT_THAT(CallsOf("Podium."), IsEmpty());
    Advance(0.2);
    EXPECT_THAT(CallsOf("Podium."), ElementsAre("Podium.SetInfo 1", "Podium.ShowRooms"));

    calls.clear();
    table->UpdateGameDone(done);
    Advance(3);
    EXPECT_THAT(CallsOf("Podium."), IsEmpty()) << "a second final state changes nothing";
    // A repeated final state is ignored unless it brings the advertising reward. Then the podium's
    // figures are set again at once, but the podium is not shown a second time.
    done.RewardAdsApplied = true;
    table->UpdateGameDone(done);
    EXPECT_THAT(CallsOf("Podium."), ElementsAre("Podium.SetInfo 1"));
}

TEST_F(TablePlayTest, ARatingGameEndsOnTheScreenOfItsDivisionChange) {
    struct Case {
        int DivisionBefore, DivisionAfter;
        const char* Ending;
    };
    // A rise from division 1 to 2 leads to the promotion screen; a drop or no change goes to the
    // podium.
    const Case cases[] = {{1, 2, "Prepare.ToPromoWin"}, {2, 1, "Prepare.ToPodium"}, {1, 1, "Prepare.ToPodium"}};
    for (const Case& c : cases) {
        // A table handles its final state once, so each row needs a fresh one.
        Restart();
        Start();
        GameCommand done = MakeCommand(qv::GameState::GameDone);
        done.Users[1].Division = c.DivisionBefore;
        done.UpdatedUsers[1].Division = c.DivisionAfter;
        table->UpdateGameDone(done);
        EXPECT_THAT(CallsOf("Prepare."), ElementsAre("Prepare.SetGameDonePrepare", "Prepare.ShowPrepare"));
        Advance(2.1);
        // Looks at the last call because the two opening calls of the same screen are still in the
        // journal.
        EXPECT_EQ(CallsOf("Prepare.").back(), c.Ending) << c.DivisionBefore << " to " << c.DivisionAfter;
    }
}

TEST_F(TablePlayTest, AFinishedOnlineGameIsReportedByItsRoomAndARatingGameCountsThePlace) {
    struct Case {
        int RoomType, Place;
        const char* Event;
        std::vector<int> Rated;
    };
    // The event tells the room and whether the local user came first. A free game is reported too,
    // but its place does not go to the app rating.
    const Case cases[] = {{1, 1, "rating true", {1}}, {1, 3, "rating false", {3}}, {2, 1, "free true", {}}};
    for (const Case& c : cases) {
        Restart();
        // The recorders go in after Restart and before Start, so that the new table finds them
        // from its first state on.
        UseManager<RecordingAnalytics>(ManagerId::Analytics);
        std::vector<int> rated;
        Engine::Current().Install<AppRating>(std::make_unique<RecordingRating>(rated));
        Start(2, c.RoomType);
        GameCommand done = MakeCommand(qv::GameState::GameDone, 2);
        done.RoomType = c.RoomType;
        // Seat 2 is the local user and takes the row's place, while the others share what is left
        // without a duplicate. Place 1 gives 2, 1, 3 for seats 1 to 3, and place 3 gives 1, 3, 2.
        done.Result = {{1, c.Place == 1 ? 2 : 1}, {2, c.Place}, {3, c.Place == 1 ? 3 : 2}};
        table->UpdateGameDone(done);
        Advance(1.9);
        EXPECT_THAT(Registry().Analytics<RecordingAnalytics>()->Events, IsEmpty()) << "only once the end screen comes";
        Advance(0.2);
        EXPECT_THAT(Registry().Analytics<RecordingAnalytics>()->Events, ElementsAre(c.Event));
        EXPECT_EQ(rated, c.Rated) << c.Event;
        table->UpdateGameDone(done);
        Advance(3);
        EXPECT_THAT(Registry().Analytics<RecordingAnalytics>()->Events, SizeIs(1)) << "a second final state counts nothing";
    }
}

TEST_F(TablePlayTest, FinishGameNamesTheLocalSeatForFirstPlaceElseTheNext) {
    Start(3);
    // Any place but the first names the seat after the local one, and that wraps: from seat 3 it
    // goes to seat 1. First place names seat 3 itself.
    table->FinishGame(2);
    table->FinishGame(1);
    EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.FinishGame 1", "Link.FinishGame 3"));
}

TEST_F(TablePlayTest, TheFinishButtonsShowOnlyInDebugBuilds) {
    for (const bool debugMode : {false, true}) {
        Restart();
        // The setting is changed before the table and the control are made, because the buttons'
        // visibility is checked right after building.
        ChangeSettings({{"DebugMode", debugMode}});
        Start(2);
        FinishGameControl* control = nullptr;
        Build([&] { control = &FinishGameControl::Build(); });
        Step();
        GameObject& buttons = *control->GetGameObject().Find("Finish");
        EXPECT_EQ(buttons.ActiveSelf(), debugMode);
        // Hidden buttons cannot be pressed, so the first round ends here.
        if (!debugMode)
            continue;
        Press(*buttons.Find("Win"));
        Press(*buttons.Find("Lose"));
        EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.FinishGame 2", "Link.FinishGame 3"));
    }
}

TEST_F(TablePlayTest, PresenceOpensTheMissedBlockOnlyForTheLocalSeat) {
    Start();
    GameCommand left = MakeCommand(qv::GameState::Play);
    // Seat 2 goes first: it is marked offline in its view but must not open the block. Seat 1 is
    // the local one and does. The command still names seat 1 afterwards, so the recovery below
    // closes the block again.
    for (const int seat : {2, 1}) {
        left.Player = seat;
        table->UserMissed(left);
    }
    EXPECT_TRUE(table->IsUserMissed());
    table->UserRecovered(left);
    EXPECT_FALSE(table->IsUserMissed());
    EXPECT_THAT(CallsOf("UserMissed."), ElementsAre("UserMissed.SetOpened true", "UserMissed.SetOpened false"));
    EXPECT_THAT(CallsOf("P1.SetOnline"), ElementsAre("P1.SetOnline false"));
}

TEST_F(TablePlayTest, AChatPhraseShowsInTheSendersBalloonWhenTheUserAllowsGameChat) {
    Start();
    static_cast<RecordingChatPanel*>(table->ChatPhrases.Get())->Texts = {{"hello", "Hello!"}};
    GameCommand message = MakeCommand(qv::GameState::Play);
    // A name is the player's own text and may hold markup. The expected balloon has the opening
    // bracket escaped, so the label prints the tag instead of changing its size.
    message.Players[2]->Username = "<size=300>Cid";
    // The name reaches the table through a game state before a message refers to it.
    table->UpdateGame(message);
    struct Case {
        const char* Codename;
        int Receiver;
        bool Allowed;
        Journal Balloons;
    };
    // Receiver 0 addresses the whole table, so no name is given, while receiver 3 adds Cid's. A
    // phrase missing from the panel's texts and a user who has switched chat off both leave the
    // balloon empty.
    const Case cases[] = {
        {"hello", 0, true, {"P1.ShowBalloonPhrase none Hello!"}},
        {"hello", 3, true, {"P1.ShowBalloonPhrase <lt>size=300>Cid Hello!"}},
        {"unknown", 0, true, {}},
        {"hello", 0, false, {}},
    };
    for (const Case& c : cases) {
        // This is a copy, so the changed permission takes effect only when it is stored again.
        UserRating profile = Preferences().GetUserRating();
        profile.SetIsGameChatAllowed(c.Allowed);
        Preferences().SetUserRating(profile);
        calls.clear();
        message.Sender = 2;
        message.Receiver = c.Receiver;
        message.ChatCodename = c.Codename;
        table->ChatMessage(message);
        EXPECT_EQ(CallsOf("P1.ShowBalloonPhrase"), c.Balloons) << c.Codename << " " << c.Allowed;
    }
}

TEST_F(TablePlayTest, ChangedSettingsOfTheUserAreStoredAndReachThePickers) {
    Start();
    UserRating profile = Preferences().GetUserRating();
    // Both permissions start as true, so a false one afterwards must come from the command.
    profile.SetIsGameChatAllowed(true);
    profile.SetIsVirtualGiftsAllowed(true);
    Preferences().SetUserRating(profile);
    GameCommand changed = MakeCommand(qv::GameState::Play);
    // The user's entry is found by id and not by seat, and its gifts setting is not touched. The
    // other player's entry turns gifts off, which must not reach the stored profile.
    changed.Players[0]->Id = Preferences().GetUserRating().Id; // The user's own entry.
    changed.Players[0]->ChatSettings.emplace().IsGamePhrasesAllowed = false;
    changed.Players[1]->ChatSettings.emplace().IsVirtualGiftsAllowed = false; // Another player's: not the user's.
    calls.clear();
    table->PlayersSettingsChanged(changed);
    EXPECT_FALSE(Preferences().GetUserRating().IsGameChatAllowed());
    EXPECT_TRUE(Preferences().GetUserRating().IsVirtualGiftsAllowed());
    // The prefix has no dot, so it catches the phrase, smile and gift pickers together.
    EXPECT_THAT(CallsOf("Chat"), ElementsAre("ChatPhrases.UpdateUserList 1 3", "ChatSmiles.UpdateUserList 1 3",
                                             "ChatGifts.UpdateUserList 1 3"));
}

TEST_F(TablePlayTest, AGiftToASeatGoesToTheUserSeatedThere) {
    Start();
    // The link addresses a gift by user id, so seat 3 is turned into user-3. The chat message
    // keeps its seat number, and 0 passes through unchanged.
    table->SendVirtualGift("rose", 3, 2, true, false);
    table->SendChatMessage("hello", 0);
    EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.SendVirtualGift user-3 rose 2 true false", "Link.SendChatMessage 0 hello"));
}

TEST_F(TablePlayTest, SmilesAndGiftsShowOnlyWhatThePacksHave) {
    Start();
    FakePacks* packs = nullptr;
    RecordingGiftAnimator* middle = nullptr;
    Build([&] {
        packs = &GameObject::Create("Packs").AddComponent<FakePacks>();
        middle = &AddScreen<RecordingGiftAnimator>(GameObject::Create("Gifts"), "Mid");
    });
    middle->GetTransform().SetPosition({0, 100, 0});
    table->Packs = packs;
    table->ChatUserGiftAnimatorMid = middle;
    // Different points on either side show that a gift flies from the sender's view to the
    // receiver's, here from -400 to 400.
    static_cast<RecordingPlayerView*>(table->Players[1].Get())->GiftPoint = {-400, 0, 0};
    static_cast<RecordingPlayerView*>(table->Players[2].Get())->GiftPoint = {400, 0, 0};
    const std::string localId = Preferences().Session().UserId;

    struct Case {
        int Type;
        const char* Codename;
        bool Loaded, Anonymous;
        Journal Shown;
    };
    // Type 1 is a smile in the sender's balloon and type 2 a gift in flight. An anonymous gift
    // starts from the middle animator, so its path does not give away the sender's seat. An
    // unloaded pack, an unknown name or a deleted product shows nothing.
    const Case cases[] = {
        {1, "wink", true, false, {"P1.ShowBalloonSmile true"}},
        {1, "frown", true, false, {}},
        {1, "wink", false, false, {}},
        {2, "rose", true, false, {"P1.LaunchUserGiftMessage -400,0 400,0"}},
        {2, "rose", true, true, {"Mid.LaunchMessage 0,24 400,0"}},
        {2, "old", true, false, {}},
        {2, "unknown", true, false, {}},
        {2, "rose", false, false, {}},
    };
    for (const Case& c : cases) {
        packs->IsLoaded = c.Loaded;
        GameCommand message = MakeCommand(qv::GameState::Play);
        message.ChatType = c.Type;
        message.ChatCodename = c.Codename;
        message.Sender = 2;
        message.Receiver = 3;
        message.SenderId = "user-2";
        message.ReceiverId = "user-3";
        message.Anon = c.Anonymous;
        calls.clear();
        table->ChatMessage(message);
        // Both possible sources are joined, so an empty expectation also proves that the other one
        // stayed quiet.
        Journal shown = CallsOf("P1.");
        for (const std::string& call : CallsOf("Mid."))
            shown.push_back(call);
        EXPECT_EQ(shown, c.Shown) << c.Type << " " << c.Codename << " loaded " << c.Loaded;
    }
    // Guards what the rows rely on: the sender is another player and not the local user.
    EXPECT_NE(localId, "user-2");
}

} // namespace
} // namespace qv::test
