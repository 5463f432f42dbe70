/*
 * Provides the scene, the recording doubles and the sample data that the table tests share.
 * BuildTable creates a controller and wires it to views that write each call as a line of text
 * into one journal, in the order the controller made them. Online, the link is a recorder as well,
 * so requests and view calls appear in the same sequence; offline, a real server object is added
 * instead. A test sets preferences, builds, steps one frame so that the scene starts, and then
 * reads the journal whole or by prefix. The views do no work of their own, so what they answer to
 * the controller comes from fields that a test can set.
 */
#pragma once

#include "core/managers/Manager.h"
#include "core/popups/PopupController.h"
#include "core/services/GameAnalytics.h"
#include "engine/offline/SinglePlayerServer.h"
#include "platform/scene/GameObject.h"
#include "support/ClientHarness.h"
#include "table/GameInitiator.h"
#include "table/Quorvane.h"
#include "table/views/HidePopups.h"

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace qv::test {

// "{}" in `pattern` replaced by the arguments in turn; flags as true and false.
template <class... Args>
std::string Fmt(std::string_view pattern, const Args&... args) {
    // The arguments are written from left to right, each in place of the next "{}": Fmt("SetBid {}
    // {}", 105, 0) gives "SetBid 105 0". Floats use the stream's default format, so 3.0f appears
    // as "3", which the expected lines rely on.
    std::ostringstream out;
    out << std::boolalpha;
    auto next = [&](const auto& arg) {
        // When no hole is left, the rest of the pattern is written and the argument follows it
        // directly. With too few arguments the spare "{}" stays in the text. The pattern is a view
        // passed by value, so shortening it here does not touch the caller's string.
        const auto hole = pattern.find("{}");
        out << pattern.substr(0, hole) << arg;
        pattern.remove_prefix(hole == std::string_view::npos ? pattern.size() : hole + 2);
    };
    (next(args), ...);
    out << pattern;
    return out.str();
}

// The calls that the table made on its views, in order, one line each.
using Journal = std::vector<std::string>;

// An absent rule becomes the word "none", so that it still shows in the line, as in
// "WidowControl.Show none".
inline std::string RuleText(const std::optional<std::string>& rule) {
    return rule ? *rule : "none";
}

// Base of the recording views: a name and the journal to write to.
template <class View>
class Recording : public View {
public:
    // The name goes in front of the dot in each line and tells apart two views of the same class,
    // such as "Bid" and "FinalBid".
    std::string Name;
    // Not owned. While it is null, calls are dropped silently, which covers anything that happens
    // before the fixture has set it.
    Journal* Calls = nullptr;

protected:
    void Note(const std::string& call) const {
        if (Calls)
            Calls->push_back(Name + "." + call);
    }
};

// Records how many cards came and the trump as its enum number; the cards themselves are not kept.
class RecordingHand : public Recording<PlayerHand> {
public:
    void SetCards(const CardList& cards, CardSuit trump) override {
        Note(Fmt("SetCards {} {}", cards.size(), static_cast<int>(trump)));
    }
};

// None of the overrides calls its base, so nothing is drawn or timed. A line holds the arguments
// in the order of the parameters, with card lists reduced to their size.
class RecordingPlayerView : public Recording<PlayerView> {
public:
    void Init() override { Note("Init"); }
    void SetDefaultState() override { Note("SetDefaultState"); }
    void SetUserInfo(const UserItem& user, bool isLocal, bool isSinglePlayer) override {
        Note(Fmt("SetUserInfo {} {} {}", user.Username, isLocal, isSinglePlayer));
    }
    void SetBid(int bid, int taken) override { Note(Fmt("SetBid {} {}", bid, taken)); }
    void SetScore(int total, int bolts, int barrels, int surrenderBolts) override {
        Note(Fmt("SetScore {} {} {} {}", total, bolts, barrels, surrenderBolts));
    }
    void GoBid(int time, int left, int penalty, bool gold) override {
        Note(Fmt("GoBid {} {} {} {}", time, left, penalty, gold));
    }
    void GoTakeWidow(int time, int left, int penalty, bool gold) override {
        Note(Fmt("GoTakeWidow {} {} {} {}", time, left, penalty, gold));
    }
    void GoDiscard(int time, int left, int penalty, bool gold) override {
        Note(Fmt("GoDiscard {} {} {} {}", time, left, penalty, gold));
    }
    void GoPlay(bool isLocal, const CardList& valid, int time, int left, int penalty, bool gold) override {
        Note(Fmt("GoPlay {} {} {} {} {} {}", isLocal, valid.size(), time, left, penalty, gold));
    }
    void StopTimer() override { Note("StopTimer"); }
    void SetOnline(bool online) override { Note(Fmt("SetOnline {}", online)); }
    void MakeCardsInvalid() override { Note("MakeCardsInvalid"); }
    void SetPlay(const CardValue& card, bool isLocal) override { Note(Fmt("SetPlay {} {}", card.Id(), isLocal)); }
    void SetDiscard(const CardValue& card, int zone) override { Note(Fmt("SetDiscard {} {}", card.Id(), zone)); }
    void SetDiscards(const CardList& cards) override { Note(Fmt("SetDiscards {}", cards.size())); }
    void SetTakeWidow() override { Note("SetTakeWidow"); }
    void ShowRetakeCards(const CardList& cards, const std::string& rule, bool isLocal) override {
        Note(Fmt("ShowRetakeCards {} {} {}", cards.size(), rule, isLocal));
    }
    void SetTrumpSuit(int suit) override { Note(Fmt("SetTrumpSuit {}", suit)); }
    void ShowBalloonBid(int bid, bool forced) override { Note(Fmt("ShowBalloonBid {} {}", bid, forced)); }
    // Only whether there was a sprite is recorded, since a pointer would give no stable text.
    void ShowBalloonSmile(const platform::SpritePtr& smile) override { Note(Fmt("ShowBalloonSmile {}", smile != nullptr)); }
    // A question rather than an action: it leaves no line and answers with the point that the test
    // has chosen.
    platform::Vector3 UserGiftDestination() const override { return GiftPoint; }
    void LaunchUserGiftMessage(const platform::SpritePtr&, platform::Vector3 from, platform::Vector3 to) override {
        Note(Fmt("LaunchUserGiftMessage {},{} {},{}", from.x, from.y, to.x, to.y));
    }

    // Set this before a gift is sent, and different for each seat, if a test is to see which view
    // was asked for its position.
    platform::Vector3 GiftPoint;
    void ShowBalloonPhrase(const std::string& receiver, const std::string& text) override {
        // An empty receiver is written as "none", because a bare gap in the line would be easy to
        // misread: "ShowBalloonPhrase none Redeal!".
        Note(Fmt("ShowBalloonPhrase {} {}", RuleText(receiver.empty() ? std::nullopt : std::optional(receiver)), text));
    }
};

class RecordingDeck : public Recording<Deck> {
public:
    void SetDefaultState() override { Note("SetDefaultState"); }
    // The line opens with the count, so tests can match "DealStart 24" and ignore the sizes,
    // dealer, anchor and position after it.
    void DealStart(int count, const CardList& hands, const CardList& widow, int dealer, Anchor dealerAnchor,
                   int position) override {
        Note(Fmt("DealStart {} {} {} {} {} {}", count, hands.size(), widow.size(), dealer,
                 static_cast<int>(dealerAnchor), position));
    }
    // The four lists of card views are left out of the line; a test sees just the anchor number
    // and the flag.
    void CollectCards(const CardViews&, const CardViews&, const CardViews&, const CardViews&, Anchor dealerAnchor,
                      bool aboveWidow) override {
        Note(Fmt("CollectCards {} {}", static_cast<int>(dealerAnchor), aboveWidow));
    }
};

class RecordingWidow : public Recording<Widow> {
public:
    void SetDefaultState() override { Note("SetDefaultState"); }
    void SetCards(const CardList& cards, int waitFor) override { Note(Fmt("SetCards {} {}", cards.size(), waitFor)); }
    void ShowCards(const CardList& cards, int waitFor) override {
        Note(Fmt("ShowCards {} {}", cards.size(), waitFor));
    }
    void GrabDealledCards() override { Note("GrabDealledCards"); }
    void GrabToHand() override { Note("GrabToHand"); }
};

class RecordingDiscardPlace : public Recording<DiscardPlace> {
public:
    void SetDefaultState() override { Note("SetDefaultState"); }
    void Activate() override { Note("Activate"); }
    void ReturnCardsImmediately(const CardList& cards) override {
        Note(Fmt("ReturnCardsImmediately {}", cards.size()));
    }
    void StartGrab(const CardList& cards, bool isLocal) override { Note(Fmt("StartGrab {} {}", cards.size(), isLocal)); }
    // Leaves no line, so asking for the slots does not disturb an expected call order. The caller
    // gets a copy of the list.
    CardList GetDiscardCardValues() override { return Slotted; }

    // Empty unless a test fills it, which reads as no card put down.
    CardList Slotted; // What the slots hold.
};

class RecordingCardsOnTable : public Recording<CardsOnTable> {
public:
    void Init() override { Note("Init"); }
    void SetDefaultState() override { Note("SetDefaultState"); }
    void SetCards(const CardList& cards) override { Note(Fmt("SetCards {}", cards.size())); }
    void GrabFromTable(Anchor winner) override { Note(Fmt("GrabFromTable {}", static_cast<int>(winner))); }
};

class RecordingPrevTable : public Recording<PrevTable> {
public:
    void SetDefaultState() override { Note("SetDefaultState"); }
};

class RecordingPrevTableHelper : public Recording<PrevTableHelper> {
public:
    void SetDefaultState() override { Note("SetDefaultState"); }
    void SetCards(const CardList& cards, Anchor winner) override {
        Note(Fmt("SetCards {} {}", cards.size(), static_cast<int>(winner)));
    }
};

// Serves both the turn banner and the golden round banner; the name given by the fixture keeps
// their lines apart.
class RecordingYourTurn : public Recording<YourTurn> {
public:
    void InitYourTurn(const std::string& username) override { Note("InitYourTurn " + username); }
    void HideImmidiately() override { Note("HideImmidiately"); }
    void Hide() override { Note("Hide"); }
    void InitGoldenRound(const std::string& username) override { Note("InitGoldenRound " + username); }
    void Show(float seconds) override { Note(Fmt("Show {}", seconds)); }
};

class RecordingStatusBar : public Recording<StatusBar> {
public:
    void AddMessage(const std::string& text) override { Note("AddMessage " + text); }
};

// Notes what the controller asks of a block; the block's own closing at start is left out.
class RecordingBlock : public Recording<UserMissedBlock> {
public:
    void SetOpened(bool opened) override { Note(Fmt("SetOpened {}", opened)); }

protected:
    void Start() override {}
};

// Used for the first and the final bid panel alike. Of the available bids only the number is
// recorded, so a test that cares about their values has to look elsewhere.
class RecordingBidControl : public Recording<BidControl> {
public:
    void Show(int bid, int max, const std::vector<int>& available) override {
        Note(Fmt("Show {} {} {}", bid, max, available.size()));
    }
    void Hide() override { Note("Hide"); }
};

class RecordingWidowControl : public Recording<WidowControl> {
public:
    void SetDefaultState() override { Note("SetDefaultState"); }
    void Show(const std::optional<std::string>& rule) override { Note("Show " + RuleText(rule)); }
    void Hide() override { Note("Hide"); }
};

class RecordingDiscardControl : public Recording<DiscardControl> {
public:
    void SetDefaultState() override { Note("SetDefaultState"); }
    void Show(const std::optional<std::string>& rule) override { Note("Show " + RuleText(rule)); }
    void Hide() override { Note("Hide"); }
};

// Unlike most of the doubles this one keeps state, because IsOpened has to answer in line with the
// last Show or Hide.
class RecordingRetakeControl : public Recording<RetakeControl> {
public:
    // Public, so that a test can put the panel into either state without a Show or Hide line
    // appearing in the journal.
    bool Opened = false;

    void SetDefaultState() override { Note("SetDefaultState"); }
    void Show(const std::string& rule) override {
        Note("Show " + rule);
        Opened = true;
    }
    void Hide() override {
        Note("Hide");
        Opened = false;
    }
    bool IsOpened() const override { return Opened; }
};

class RecordingHidePopups : public Recording<HidePopups> {
public:
    void MaximizeChats() override { Note("MaximizeChats"); }
};

class RecordingScoreList : public Recording<TableScoreList> {
public:
    void SetDefaultState() override { Note("SetDefaultState"); }
    void Show() override { Note("Show"); }
    void UpdateList(const std::vector<std::shared_ptr<UserItem>>& players, qv::ScoreList scoreList,
                    int leader) override {
        // Of the scores, only the value looked up for seat 1 goes into the line; changes to other
        // seats' totals do not show here.
        Note(Fmt("UpdateList {} {} {}", players.size(), SeatValue(scoreList.TotalScore(), 1), leader));
    }
    void Reload() override { Note("Reload"); }
};

class RecordingChatPanel : public Recording<TableChatPanel> {
public:
    void Init(int position, const std::vector<std::shared_ptr<UserItem>>& players) override {
        Note(Fmt("Init {} {}", position, players.size()));
    }
    void UpdateUserList(int position, const std::vector<std::shared_ptr<UserItem>>& players) override {
        Note(Fmt("UpdateUserList {} {}", position, players.size()));
    }
    // An unknown codename gives an empty text instead of failing, so a phrase has to be put into
    // Texts before its wording can be expected.
    std::string GetNameText(const std::string& codename) const override {
        const auto found = Texts.find(codename);
        return found == Texts.end() ? std::string() : found->second;
    }
    // The two overloads stay distinguishable: this one ends after "Show", the other adds the
    // user's id.
    void Show() override { Note("Show"); }
    void Show(const std::string& userId) override { Note("Show " + userId); }
    void HideImmediately() override { Note("HideImmediately"); }
    void Minimize() override { Note("Minimize"); }
    void Maximize() override { Note("Maximize"); }

    std::map<std::string, std::string> Texts; // The phrases by codename.
};

class RecordingLoadingScreen : public Recording<TableLoadingScreen> {
public:
    // Notes the scene that would be loaded and loads nothing, so the table under test stays in
    // place.
    void LounchLoading() override { Note("LounchLoading " + Scene); }
};

// The back end's link, as far as the table can tell: it records every request.
class RecordingLink : public GameInterface {
public:
    // Holds the journal by reference, so the journal has to outlive the link. Its lines start with
    // "Link." and fall between the view calls in the order they really happened.
    explicit RecordingLink(Journal& calls) : _calls(calls) {}

    void Init(const std::string& gameId) override { Note("Init " + gameId); }
    void Join() override { Note("Join"); }
    void Terminate() override { Note("Terminate"); }
    void GetDeal() override { Note("GetDeal"); }
    void Retake(const std::string& rule) override { Note("Retake " + rule); }
    void SendBid(int bid) override { Note(Fmt("SendBid {}", bid)); }
    void SendTakeWidow() override { Note("SendTakeWidow"); }
    void SendSurrender() override { Note("SendSurrender"); }
    void UpdateWaitForBid() override { Note("UpdateWaitForBid"); }
    void UpdateWaitForPlay() override { Note("UpdateWaitForPlay"); }
    void UpdateWaitForFinalBid() override { Note("UpdateWaitForFinalBid"); }
    void SendDiscard(CardSpan cards) override { Note(Fmt("SendDiscard {}", cards.size())); }
    // The cards and the bid are not recorded here, only that the request was made.
    void SendDiscardAndFinalBid(CardSpan, int) override { Note("SendDiscardAndFinalBid"); }
    void SendFinalBid(int bid) override { Note(Fmt("SendFinalBid {}", bid)); }
    void SendPlay(const CardValue& card) override { Note(Fmt("SendPlay {}", card.Id())); }
    void UpdateGame() override { Note("UpdateGame"); }
    void UpdateGameDone() override { Note("UpdateGameDone"); }
    void SendChatMessage(int receiver, const std::string& codename) override {
        Note(Fmt("SendChatMessage {} {}", receiver, codename));
    }
    void SendVirtualGift(const std::string& receiverId, const std::string& codename, int count, bool isPrivate,
                         bool isAnonymous) override {
        Note(Fmt("SendVirtualGift {} {} {} {} {}", receiverId, codename, count, isPrivate, isAnonymous));
    }
    void AdsBonus() override { Note("AdsBonus"); }
    void RecoverControl() override { Note("RecoverControl"); }
    void Leave() override { Note("Leave"); }
    void FinishGame(int winner) override { Note(Fmt("FinishGame {}", winner)); }
    // The flag is not recorded, nor is that of the next method, so a test can check that the
    // setting was sent but not its value.
    void UpdateIsChatAllowed(bool) override { Note("UpdateIsChatAllowed"); }
    void UpdateIsVirtualGiftsAllowed(bool) override { Note("UpdateIsVirtualGiftsAllowed"); }

private:
    void Note(const std::string& call) { _calls.push_back("Link." + call); }

    Journal& _calls;
};

// The controller with the back end's link replaced by a recording one, and the deal handler noted.
class TestQuorvane : public Quorvane {
public:
    // Has to be set before the scene runs: Deal and CreateOnlineLink use it without a null check,
    // unlike the recording views.
    Journal* Calls = nullptr;
    bool NoteHandlers = false; // Every handler's name, before it runs, as "Handler.<name>".
    std::map<std::string, GameCommand> LastCommands; // By handler, while `NoteHandlers` is set.

// The line is written before the real handler runs, so "Handler.Discard" stands ahead of the view
// calls which that handler makes. The command is stored by value and can be inspected after the
// caller's object is gone.
#define QV_NOTE(Name)                                                                                                  \
    void Name(const GameCommand& command) override {                                                                   \
        if (NoteHandlers) {                                                                                            \
            Calls->push_back("Handler." #Name);                                                                        \
            LastCommands[#Name] = command;                                                                             \
        }                                                                                                              \
        Quorvane::Name(command);                                                                                       \
    }
    QV_NOTE(ReadyCards)
    QV_NOTE(Retake)
    QV_NOTE(ProcessWaitForBid)
    QV_NOTE(WaitForTakeWidow)
    QV_NOTE(TakeWidow)
    QV_NOTE(WaitForDiscard)
    QV_NOTE(Discard)
    QV_NOTE(Surrender)
    QV_NOTE(ProcessWaitForFinalBid)
    QV_NOTE(WaitForPlay)
    QV_NOTE(UpdateWaitForPlay)
    QV_NOTE(Results)
    QV_NOTE(UpdateGameDone)
#undef QV_NOTE

    void Deal(const GameCommand& command) override {
        // Written out rather than generated, because this line appears whether or not
        // `NoteHandlers` is set. With the flag on, the command is stored as well, but no
        // "Handler.Deal" line is added. The note comes first, so it is there even when the base
        // handler drops the command.
        Calls->push_back(Fmt("Table.Deal {}", command.CommandType));
        if (NoteHandlers)
            LastCommands["Deal"] = command;
        Quorvane::Deal(command);
    }

protected:
    // Replaces the real connection at the point where the controller creates it. The controller
    // owns the link, while the journal it writes to stays with the fixture.
    std::unique_ptr<GameInterface> CreateOnlineLink() override { return std::make_unique<RecordingLink>(*Calls); }
};

// A popup that notes that it was shown.
class RecordingPopup : public Popup {
public:
    RecordingPopup(PopupType type, Journal& calls) : Popup(type), _calls(&calls) {}

    // The arguments of the latest Show of either kind; null until the popup has been shown.
    PopupArgsPtr LastArgs;

    void Show(const PopupArgsPtr& args) override {
        LastArgs = args;
        _calls->push_back(Fmt("Popup.Show {}", static_cast<int>(Type())));
    }
    void Show(const PopupArgsPtr& args, const platform::RectTransform&) override {
        LastArgs = args;
        // The ending tells this overload from the plain one; the rectangle's values are not
        // recorded.
        _calls->push_back(Fmt("Popup.Show {} from a rectangle", static_cast<int>(Type())));
    }

private:
    Journal* _calls;
};

// The analytics manager's game ends: `UseManager<RecordingAnalytics>(ManagerId::Analytics)`.
class RecordingAnalytics : public Manager, public GameAnalytics {
public:
    // A list of its own, apart from the journal, so game ends do not turn up among the view calls.
    // A won free game adds "free true", a lost one "free false".
    std::vector<std::string> Events;
    void SendRatingGameFinishEvent(bool isWinner) override { Events.push_back(std::string("rating ") + (isWinner ? "true" : "false")); }
    void SendFreeGameFinishEvent(bool isWinner) override { Events.push_back(std::string("free ") + (isWinner ? "true" : "false")); }
    void SendSingleplayerFinishEvent(bool isWinner) override { Events.push_back(std::string("single ") + (isWinner ? "true" : "false")); }
};

// A base, so that the journal outlives the engine and the views that write to it.
struct TableJournal {
    // The fixture names this base before the harness. Bases are destroyed in reverse order, so
    // `calls` goes last; swapping the two would leave the views a dangling pointer during
    // teardown.
    Journal calls;
};

// A table with recording views: seat views at the bottom, left and right, every panel, the neighbours' stand-ins
// and the scene starter.
class TableFixture : public TableJournal, public ClientHarness {
protected:
    // Builds the scene; its starter runs on the first frame.
    void BuildTable(bool withServer = false) {
        Build([&] {
            platform::GameObject& root = platform::GameObject::Create("Table");
            table = &root.AddComponent<TestQuorvane>();
            // Set straight after creation, before any frame can make the controller write to it.
            table->Calls = &calls;
            // The index in this array is the index of the view: P0 at the bottom, P1 left, P2
            // right. With the local user at seat 1 that makes P0 Ann, P1 Bea and P2 Cid, which the
            // expected lines build on.
            const Anchor anchors[] = {Anchor::Bot, Anchor::Left, Anchor::Right};
            for (int i = 0; i < 3; ++i) {
                auto& view = Add<RecordingPlayerView>(root, Fmt("P{}", i));
                view.Anchor = anchors[i];
                view.Hand = &Add<RecordingHand>(root, Fmt("P{}.Hand", i));
                table->Players.push_back(&view);
            }
            table->Deck = &Add<RecordingDeck>(root, "Deck");
            table->Widow = &Add<RecordingWidow>(root, "Widow");
            table->DiscardPlace = &Add<RecordingDiscardPlace>(root, "DiscardPlace");
            table->BidControl = &Add<RecordingBidControl>(root, "Bid");
            table->BidControlFinal = &Add<RecordingBidControl>(root, "FinalBid");
            table->WidowControl = &Add<RecordingWidowControl>(root, "WidowControl");
            // Kept under its concrete type as well, so that tests can reach the Opened flag
            // through the fixture.
            retake = &Add<RecordingRetakeControl>(root, "Retake");
            table->RetakeControl = retake;
            table->DiscardControl = &Add<RecordingDiscardControl>(root, "DiscardControl");
            table->CardsOnTable = &Add<RecordingCardsOnTable>(root, "CardsOnTable");
            table->PrevTable = &Add<RecordingPrevTable>(root, "PrevTable");
            table->PrevTableHelper = &Add<RecordingPrevTableHelper>(root, "PrevTableHelper");
            table->ScoreList = &Add<RecordingScoreList>(root, "ScoreList");
            table->UserMissedBlock = &Add<RecordingBlock>(root, "UserMissed");
            table->DisconnectBlock = &Add<RecordingBlock>(root, "Disconnect");
            table->ChatPhrases = &Add<RecordingChatPanel>(root, "ChatPhrases");
            table->ChatSmiles = &Add<RecordingChatPanel>(root, "ChatSmiles");
            table->ChatGifts = &Add<RecordingChatPanel>(root, "ChatGifts");
            table->YourTurn = &Add<RecordingYourTurn>(root, "YourTurn");
            table->GoldenRound = &Add<RecordingYourTurn>(root, "GoldenRound");
            table->LoadingScreen = &Add<RecordingLoadingScreen>(root, "LoadingScreen");
            table->StatusBar = &Add<RecordingStatusBar>(root, "Status");
            // Not assigned to a field of the table, unlike the panels above; its place in the
            // scene is enough for its calls to reach the journal.
            Add<RecordingHidePopups>(root, "Popups");

            auto& popups = root.AddComponent<PopupController>();
            // Popups exist for these three types only. A test that expects another one has to add
            // its type here.
            for (const PopupType type : {PopupType::NoGems, PopupType::NoChips, PopupType::UserProfile})
                popups.popups.push_back(&root.AddComponent<RecordingPopup>(type, calls));

            // A separate object, so that its children can be counted without the views under the
            // table's own root.
            platform::GameObject& tablesRoot = platform::GameObject::Create("TablesRoot");
            initiator = &root.AddComponent<GameInitiator>();
            initiator->Game = table;
            initiator->PoolSetup = &root.AddComponent<PoolSetup>();
            initiator->TablesRoot = tablesRoot;
            // The two refer to each other, so both directions are set while the scene is being
            // built, before the starter runs.
            table->GameInitiator = initiator;
            // Left out by default: the online tests get their commands from the test itself, and a
            // running server would add its own.
            if (withServer)
                platform::GameObject::Create("Server").AddComponent<SinglePlayerServer>();
        });
    }

    // Builds the table online, with the recording link, and lets it start.
    void StartOnline(const std::string& gameId = "g-7") {
        // Both preferences come before the step, because the choice between online and offline and
        // the game's id are needed when the scene starts.
        Preferences().SetSingleplayerEnabled(false);
        Preferences().SetGameId(gameId);
        BuildTable();
        Step();
    }

    // The journal from the first line that starts so, on; everything when `from` is empty.
    Journal CallsFrom(std::string_view from) const {
        // Unlike CallsOf, this keeps every line after the match whatever its prefix, which is how
        // the tests check what followed what.
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].starts_with(from))
                return Journal(calls.begin() + static_cast<std::ptrdiff_t>(i), calls.end());
        // No match gives an empty journal, the same as for no calls at all, so an IsEmpty check
        // covers both.
        return {};
    }

    // The lines that start so.
    Journal CallsOf(std::string_view prefix) const {
        // Order and duplicates are kept. End the prefix with a dot to get a single view: "Widow."
        // leaves out "WidowControl.Show none", which "Widow" would include.
        Journal found;
        for (const std::string& call : calls)
            if (call.starts_with(prefix))
                found.push_back(call);
        return found;
    }

    // These three point into the scene, which owns the objects. They are null before BuildTable
    // and are set again by each later build.
    TestQuorvane* table = nullptr;
    RecordingRetakeControl* retake = nullptr;
    GameInitiator* initiator = nullptr;

private:
    template <class T>
    T& Add(platform::GameObject& root, std::string name) {
        // Each view sits on its own child object of the root. The name is passed to Create first
        // and moved from only afterwards, so these lines cannot trade places.
        auto& view = platform::GameObject::Create(name, &root).AddComponent<T>();
        view.Name = std::move(name);
        view.Calls = &calls;
        return view;
    }
};

// A command of three players, seated 1 to 3 as "Ann", "Bea" and "Cid", with the local user at `position`.
inline GameCommand MakeCommand(qv::GameState state, int position = 1) {
    // Lists such as bids, hands and available bids are left as they were constructed; a test fills
    // in those that its case needs.
    GameCommand command;
    command.CommandType = "update_game";
    command.TableSize = 3;
    command.RoomType = 1;
    command.GameState = state;
    command.Position = position;
    command.GameLeader = 1;
    const char* names[] = {"Ann", "Bea", "Cid"};
    // Seats count from 1 and the names from 0, hence `seat - 1`. The players are pushed in seat
    // order, so Players[1] is Bea. The user objects are new for each command, so renaming one does
    // not reach into another command built here.
    for (const int seat : AllSeats) {
        auto user = std::make_shared<UserItem>();
        user->Id = Fmt("user-{}", seat);
        user->Username = names[seat - 1];
        user->Position = seat;
        command.Players.push_back(user);
    }
    return command;
}

// Cards with consecutive ids and the given statuses, all nines of spades: only their number and place matter here.
inline CardList MakeCards(std::initializer_list<std::pair<int, int>> countsByStatus, int firstId = 0) {
    CardList cards;
    // Ids run on across the groups: {{2, 1}, {1, 3}} gives cards 0 and 1 with status 1 and card 2
    // with status 3. A different `firstId` keeps the ids of two lists from overlapping.
    int id = firstId;
    for (const auto& [count, status] : countsByStatus)
        for (int i = 0; i < count; ++i)
            cards.emplace_back(std::to_string(id++), status, CardRank::rank_9, CardSuit::suit_S);
    return cards;
}

} // namespace qv::test
