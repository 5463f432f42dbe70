/*
 * Runs one card table from commands that carry the whole state of a game. Init prepares the views
 * and starts a link, offline or online, and UpdateGame rebuilds everything from a GameCommand:
 * seats first, then a reset of the views, then the hands, bids and panels of the current phase.
 * The seat map made by RestoreSeats is what later steps use to find a player's view. Asking for a
 * new state raises `_updating`, which UpdateGame lowers at its end. Data that does not fit the
 * table is logged and its step skipped, so the rest still appears.
 */
#include "table/Quorvane.h"

#include "core/managers/Managers.h"
#include "core/pools/PoolManager.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "engine/rules/GameHelper.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/data/Resources.h"
#include "platform/scene/GameObject.h"
#include "table/GameInitiator.h"
#include "table/link/SinglePlayerInterface.h"
#include "table/link/WebGameInterface.h"
#include "table/services/UserProfiles.h"
#include "table/views/HidePopups.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

constexpr float ResyncDelay = 0.1f;
constexpr float MaxErrorResyncDelay = 5;
constexpr float GameDoneDelay = 1;
constexpr int NoChipsErrorCode = 6;
constexpr int NoGemsErrorCode = 11;
constexpr int OpenBid = 100; // A bid that keeps a retake open, as does `GameCommand::NoBid`.

// Seats count from 1, so 0 can stand for nobody, as it does in RestoreLastTrick.
bool IsSeat(int seat) {
    return seat >= 1 && seat <= SeatCount;
}

// A scene without a GameInitiator may have made the cards' pool itself.
bool HasCardPool() {
    // The name must match GameInitiator::CardPool, and a part without its ferula does not count.
    return std::ranges::any_of(PoolManager::GetPoolParts(),
                               [](const PoolManager::PoolPart& part) { return part.name == "Card" && part.ferula; });
}

// A command holds the cards of all hands in one list, and a card's status is the seat that holds
// it. The order of the cards is kept.
CardList CardsOfStatus(const CardList& cards, int status) {
    CardList found;
    std::ranges::copy_if(cards, std::back_inserter(found),
                         [status](const CardValue& card) { return card.Status() == status; });
    return found;
}

void LogStepError(std::string_view step, const std::string& what) {
    Log::Error("Quorvane: " + std::string(step) + " skipped: " + what);
}

} // namespace

// The first table stays. A later one destroys itself and returns before it can replace Instance or
// the active table.
void Quorvane::Awake() {
    if (Instance) {
        Log::Info("One Quorvane Destroyed");
        GetGameObject().Destroy();
        return;
    }
    Instance = this;
    ActiveTable::Current = this;
}

void Quorvane::OnDestroy() {
    if (*_interface)
        (*_interface)->Terminate();
}

// Delayed calls find their method by name, so a string given to Invoke or CancelInvoke must be
// listed here, spelled the same. The base class adds its own names first.
void Quorvane::DeclareMethods(MethodTable& methods) const {
    ActiveTable::DeclareMethods(methods);
    methods.Add("GetUpdateGame", &Quorvane::GetUpdateGame);
    methods.Add("GetUpdateGameDone", &Quorvane::GetUpdateGameDone);
    methods.Add("CollectCardsForRetake", &Quorvane::CollectCardsForRetake);
    methods.Add("TakeWidowDelay", &Quorvane::TakeWidowDelay);
    methods.Add("DiscardDelay", &Quorvane::DiscardDelay);
    methods.Add("PerformGameDoneDTOInvoke", &Quorvane::PerformGameDoneDTOInvoke);
}

// Prepares the views before the link is started, so that they are ready for the first command. The
// mode is stored first because GetUpdateGame and the connection handlers depend on it.
void Quorvane::Init(bool isSinglePlayer, const std::string& gameId) {
    _isSinglePlayer = isSinglePlayer;
    _gameId = gameId;
    if (CardsOnTable)
        CardsOnTable->Init();
    for (PlayerView* player : Players)
        if (player)
            player->Init();

    if (isSinglePlayer) {
        _interface = std::make_unique<SinglePlayerInterface>();
        (*_interface)->Init(gameId);
        GetUpdateGame();
        return;
    }
    _interface = CreateOnlineLink();
    if (*_interface)
        (*_interface)->Init(gameId);
}

std::unique_ptr<GameInterface> Quorvane::CreateOnlineLink() {
    return std::make_unique<WebGameInterface>();
}

// Rebuilds the whole table from one command, whatever was on it before. The order matters: fields
// and seats, then the reset, then the scores and the phase, each resting on the step before it.
void Quorvane::UpdateGame(const GameCommand& command) {
    // Stored before the skins are built, because CurrentSkinDeck and CurrentSkinTable read the
    // codenames from it.
    _lastUpdateGameCommand = command;
    _position = command.Position;
    if (!_skinsInitialized) {
        if (GameInitiator) {
            GameInitiator->InitDeck();
            GameInitiator->InitializeTable();
        } else if (HasCardPool()) {
            Log::Info("Quorvane: no GameInitiator; the scene's own card pool serves, without skins");
        } else {
            Log::Error("Quorvane: no GameInitiator, so no skins and no cards");
        }
        // Set whether or not the skins were found, so they are tried once and not on every update.
        _skinsInitialized = true;
    }
    // Drops the delayed calls still waiting, such as a resync after an error, as this state
    // replaces what they would ask for. It must come before RestorePhase, which may schedule a new
    // one.
    CancelInvoke();

    _gameType = command.GameType;
    _position = command.Position;
    _gameleader = command.GameLeader;
    _gameState = command.GameState;
    _scoreList = command.ScoreList;
    // Seats from the previous command must not outlive it, as the table may now be smaller or
    // turned to another local seat.
    _position_player.clear();
    _userList = command.Players;
    _tableSize = command.TableSize;
    // A command without a room type keeps the privacy known so far.
    if (command.RoomType > 0)
        _privacy = command.RoomType;

    RestoreSeats(command);
    // Must come before RestorePhase, or the default states would wipe the cards and panels it puts
    // up.
    ResetViews();
    if (ScoreList)
        ScoreList->UpdateList(_userList, _scoreList, _gameleader);
    UpdatePlayersScore();
    InitChats(command);

    // Remembered turns belong to the old state. RestorePhase stores again the ones that fit the
    // new phase.
    _lastWaitForBidCommand.reset();
    _lastWaitForDiscardCommand.reset();
    _lastWaitForFinalBidCommand.reset();
    _lastDiscardCommand.reset();
    _watForTakeWidowTime = -1000;

    RestorePhase(command);
    _updating = false;
    // An update that got through ends the run of errors, so the next error starts again from the
    // short delay.
    _errorResyncDelay = ResyncDelay;
    _lastWaitFor = command.WaitFor;
}

// Maps seats to views, starting from the local user, then fills in the players. With the local
// user at seat 2, Players[0] shows seat 2 and Players[1] shows seat 3, so the local user keeps the
// first view at any seat.
void Quorvane::RestoreSeats(const GameCommand& command) {
    int seated = command.TableSize;
    // More seats than views would read past the end of Players, so the count is cut down and the
    // rest go without a view.
    if (seated > static_cast<int>(Players.size())) {
        Log::Error("Quorvane: a table of " + std::to_string(seated) + " seats has only " +
                   std::to_string(Players.size()) + " seat views");
        seated = static_cast<int>(Players.size());
    }
    for (int i = 0; i < seated; ++i)
        _position_player[GameHelper::NormPosition(_position + i)] = Players[i];

    for (const auto& user : command.Players) {
        if (!user)
            continue;
        PlayerView* view = GetPlayer(user->Position);
        if (!view) {
            LogStepError("a player", "no seat " + std::to_string(user->Position) + " for " + user->Username);
            continue;
        }
        const bool isLocal = user->Position == _position;
        if (isLocal) {
            // A bot playing for the local user means that they missed their turn; the block
            // follows that flag both ways.
            _isUserMissed = user->ControlledByBot;
            if (UserMissedBlock)
                UserMissedBlock->SetOpened(user->ControlledByBot);
        }
        view->SetUserInfo(*user, isLocal, _isSinglePlayer);
    }

    if (YourTurn) {
        if (const UserItem* local = command.GetPlayer(_position))
            YourTurn->InitYourTurn(local->Username);
        else
            LogStepError("the your-turn banner's name", "no player at the local seat " + std::to_string(_position));
        YourTurn->HideImmidiately();
    }
    if (GoldenRound)
        GoldenRound->HideImmidiately();
}

// Brings each view that is set back to its empty state and closes the panels, so that a phase only
// has to add what it shows.
void Quorvane::ResetViews() {
    for (PlayerView* player : Players)
        if (player)
            player->SetDefaultState();
    if (Deck)
        Deck->SetDefaultState();
    if (Widow)
        Widow->SetDefaultState();
    if (WidowControl)
        WidowControl->SetDefaultState();
    if (DiscardControl)
        DiscardControl->SetDefaultState();
    if (DiscardPlace)
        DiscardPlace->SetDefaultState();
    if (RetakeControl)
        RetakeControl->SetDefaultState();
    if (BidControl)
        BidControl->Hide();
    if (BidControlFinal)
        BidControlFinal->Hide();
    if (CardsOnTable)
        CardsOnTable->SetDefaultState();
    if (PrevTable)
        PrevTable->SetDefaultState();
    if (PrevTableHelper)
        PrevTableHelper->SetDefaultState();
    if (ScoreList)
        ScoreList->SetDefaultState();
}

void Quorvane::InitChats(const GameCommand& command) const {
    if (ChatPhrases)
        ChatPhrases->Init(command.Position, command.Players);
    if (ChatSmiles)
        ChatSmiles->Init(command.Position, command.Players);
    if (ChatGifts)
        ChatGifts->Init(command.Position, command.Players);
}

// Puts back what the phase needs on the cleared table. The two animation phases restore hands and
// bids but no panel and no turn, as nobody is waited for in them.
void Quorvane::RestorePhase(const GameCommand& command) {
    switch (command.GameState) {
    case qv::GameState::PrepareGame:
        break;
    case qv::GameState::Deal:
        RestoreHands(command);
        RestoreWidow(command);
        break;
    case qv::GameState::Bidding:
        RestoreHands(command);
        RestoreWidow(command);
        RestoreBids(command);
        RestoreBidding(command);
        // Kept even when RestoreBidding found no view to wait for, unlike the final bid, which is
        // stored after that check.
        _lastWaitForBidCommand = command;
        break;
    case qv::GameState::TakeWidow:
        RestoreHands(command);
        RestoreBids(command);
        RestoreWidow(command);
        RestoreTakeWidow(command);
        break;
    case qv::GameState::TakeWidowAnimations:
        RestoreHands(command);
        RestoreBids(command);
        break;
    case qv::GameState::Discard:
        RestoreBids(command);
        RestoreHands(command);
        RestoreDiscard(command);
        _lastWaitForDiscardCommand = command;
        break;
    case qv::GameState::DiscardAnimations:
        RestoreBids(command);
        RestoreHands(command);
        break;
    case qv::GameState::FinalBid:
        RestoreBids(command);
        RestoreHands(command);
        RestoreFinalBidding(command);
        break;
    case qv::GameState::Play:
        RestoreHands(command);
        RestoreBids(command);
        RestoreCardsOnTable(command);
        RestorePlayTurn(command);
        RestoreLastTrick(command);
        break;
    case qv::GameState::Results:
        RestoreHands(command);
        RestoreBids(command);
        RestoreLastTrick(command);
        break;
    case qv::GameState::GameDone:
        // Cancelled first, so that two commands in this phase do not leave two calls waiting.
        CancelInvoke("GetUpdateGameDone");
        Invoke("GetUpdateGameDone", GameDoneDelay);
        break;
    }
}

// Deals the common list out by seat: seat 2 gets the cards whose status is 2. A seat without cards
// gets an empty list, which clears its hand.
void Quorvane::RestoreHands(const GameCommand& command) {
    for (const int seat : AllSeats) {
        PlayerView* view = GetPlayer(seat);
        if (!view) {
            LogStepError("a hand", "no view for seat " + std::to_string(seat));
            continue;
        }
        if (view->Hand)
            view->Hand->SetCards(CardsOfStatus(command.Hands, seat), command.TrumpSuit);
    }
}

void Quorvane::RestoreWidow(const GameCommand& command) {
    if (Widow)
        Widow->SetCards(command.Widow, command.WaitFor);
}

void Quorvane::RestoreBids(const GameCommand& command) {
    for (const int seat : AllSeats) {
        PlayerView* view = GetPlayer(seat);
        if (!view) {
            LogStepError("a bid", "no view for seat " + std::to_string(seat));
            continue;
        }
        // A seat with no entry in Bids is passed on as -2, which keeps it apart from a bid of 0.
        const auto bid = command.Bids.find(seat);
        view->SetBid(bid == command.Bids.end() ? -2 : bid->second, SeatValue(command.Takens, seat));
    }
}

// The view of the seat whose turn it is, or null with a log line naming the step. A turn that
// waits for no seat, such as 0, ends here as well.
PlayerView* Quorvane::WaitingView(const GameCommand& command, std::string_view step) const {
    PlayerView* view = IsSeat(command.WaitFor) ? GetPlayer(command.WaitFor) : nullptr;
    if (!view)
        LogStepError(step, "no view for the waiting seat " + std::to_string(command.WaitFor));
    return view;
}

// Asked before `at`, which would throw for a seat that has no entry.
bool Quorvane::HasWaitingBid(const GameCommand& command, std::string_view step) const {
    if (command.Bids.contains(command.WaitFor))
        return true;
    LogStepError(step, "no bid of the waiting seat " + std::to_string(command.WaitFor));
    return false;
}

// Chooses one panel for the local user, then starts the waiting player's turn. An open retake goes
// before the bid: with a retake rule and a local bid of 100 the retake panel shows, while with a
// local bid of 110 the turn decides.
void Quorvane::RestoreBidding(const GameCommand& command) {
    PlayerView* waiting = WaitingView(command, "the bidding");
    if (!waiting)
        return;
    const std::optional<std::string> rule = RetakeRule(command);
    const auto localBid = command.Bids.find(_position);
    // A local seat with no bid entry does not count as open.
    const bool retakeOpen =
        localBid != command.Bids.end() && (localBid->second == OpenBid || localBid->second == GameCommand::NoBid);
    if (rule && retakeOpen) {
        if (RetakeControl)
            RetakeControl->Show(*rule);
    } else if (command.WaitFor != _position) {
        MaximizeChats();
        if (BidControl)
            BidControl->Hide();
    } else if (!(RetakeControl && RetakeControl->IsOpened()) && BidControl && HasWaitingBid(command, "the bid panel")) {
        BidControl->Show(command.Bids.at(command.WaitFor), command.BidsAvailableMax, command.BidsAvailable);
    }
    // Runs for whichever player is waited for, so the local user also sees the others' time run
    // down.
    waiting->GoBid(command.MoveTime, command.MoveTimeLeft, command.MoveTimePenalty, IsGold(command));
}

void Quorvane::RestoreTakeWidow(const GameCommand& command) {
    PlayerView* waiting = WaitingView(command, "the widow turn");
    if (!waiting)
        return;
    // The panel opens for the local user alone; the rule goes along and is empty when no retake is
    // allowed.
    if (command.WaitFor == _position && WidowControl)
        WidowControl->Show(RetakeRule(command));
    waiting->GoTakeWidow(command.MoveTime, command.MoveTimeLeft, command.MoveTimePenalty, IsGold(command));
}

void Quorvane::RestoreDiscard(const GameCommand& command) {
    PlayerView* waiting = WaitingView(command, "the discard turn");
    if (!waiting)
        return;
    // The place for the cards and its panel belong to the player who discards; the others just see
    // the turn below.
    if (command.WaitFor == _position) {
        if (DiscardPlace)
            DiscardPlace->Activate();
        if (DiscardControl)
            DiscardControl->Show(RetakeRule(command));
    }
    waiting->GoDiscard(command.MoveTime, command.MoveTimeLeft, command.MoveTimePenalty, IsGold(command));
}

void Quorvane::RestoreFinalBidding(const GameCommand& command) {
    _gameState = command.GameState;
    PlayerView* waiting = WaitingView(command, "the final bidding");
    if (!waiting)
        return;
    // Here a retake rule is enough by itself; the local bid is not looked at, as it is in
    // RestoreBidding.
    if (const std::optional<std::string> rule = RetakeRule(command)) {
        if (RetakeControl)
            RetakeControl->Show(*rule);
    } else if (command.WaitFor == _position && BidControlFinal && HasWaitingBid(command, "the final-bid panel")) {
        BidControlFinal->Show(command.Bids.at(command.WaitFor), command.BidsAvailableMax, command.BidsAvailable);
    }
    _lastWaitForFinalBidCommand = command;
    waiting->GoBid(command.MoveTime, command.MoveTimeLeft, command.MoveTimePenalty, IsGold(command));
}

void Quorvane::RestoreCardsOnTable(const GameCommand& command) {
    if (CardsOnTable)
        CardsOnTable->SetCards(command.Table);
}

void Quorvane::RestorePlayTurn(const GameCommand& command) {
    PlayerView* waiting = WaitingView(command, "the play turn");
    if (!waiting)
        return;
    // An offer to retake does not hold up the turn, which starts below in either case.
    if (const std::optional<std::string> rule = RetakeRule(command); rule && RetakeControl)
        RetakeControl->Show(*rule);
    // The first argument tells whether it is the local user's own turn.
    waiting->GoPlay(command.WaitFor == command.Position, command.ValidPlayCards, command.MoveTime, command.MoveTimeLeft,
                    command.MoveTimePenalty, IsGold(command));
    _lastWaitFor = command.WaitFor;
}

// Shows the previous trick at the side of the player who won it. No previous cards, as before the
// first trick is complete, is a normal case and is not logged.
void Quorvane::RestoreLastTrick(const GameCommand& command) {
    if (command.PrevTable.empty() || !PrevTableHelper)
        return;
    // The last entry is the latest winner. An empty list gives 0, which is no seat, so the trick
    // is logged and skipped.
    const int winner = command.WonList.empty() ? 0 : command.WonList.back();
    PlayerView* view = IsSeat(winner) ? GetPlayer(winner) : nullptr;
    if (!view) {
        LogStepError("the last trick", "no view for its winner " + std::to_string(winner));
        return;
    }
    PrevTableHelper->SetCards(command.PrevTable, view->Anchor);
}

// True when the waited-for seat is the golden player in a golden round, or when its total stands
// exactly at the barrel score. The totals come from `_scoreList`, not from the command, so
// UpdateGame has to copy them before a phase is restored.
bool Quorvane::IsGold(const GameCommand& command) const {
    return (command.GoldenRound && command.WaitFor == command.GoldenPlayer) ||
           (_scoreList.TotalScore().contains(command.WaitFor) &&
            _scoreList.TotalScore().at(command.WaitFor) == qv::ScoreList::BarrelScore);
}

std::optional<std::string> Quorvane::RetakeRule(const GameCommand& command) const {
    return command.GetRetakeRule(_position);
}

void Quorvane::MaximizeChats() const {
    if (HidePopups* popups = HidePopups::Instance)
        popups->MaximizeChats();
}

void Quorvane::UpdatePlayersScore() {
    // Goes by seat number and not by view, since the score tables are keyed by seat. Seats with no
    // view are passed over.
    for (int seat = 1; seat <= static_cast<int>(Players.size()); ++seat) {
        PlayerView* view = GetPlayer(seat);
        if (!view)
            continue;
        view->SetScore(SeatValue(_scoreList.TotalScore(), seat), SeatValue(_scoreList.Bolts(), seat),
                       SeatValue(_scoreList.BarrelsAttempts(), seat), SeatValue(_scoreList.SurenderBolts(), seat));
    }
}

// Null for a seat that is not in the map, and also for one whose entry in Players is unset, so
// callers check the result.
PlayerView* Quorvane::GetPlayer(int position) const {
    const auto found = _position_player.find(position);
    return found == _position_player.end() ? nullptr : found->second.Get();
}

// Looks at the views themselves and needs no seat map, so it also works before the first command.
PlayerView* Quorvane::GetPlayer(qv::Anchor anchor) const {
    for (PlayerView* player : Players)
        if (player && player->Anchor == anchor)
            return player;
    return nullptr;
}

std::shared_ptr<UserItem> Quorvane::FindPlayerItem(const std::string& userId) const {
    for (const auto& user : _userList)
        if (user && user->Id == userId)
            return user;
    return nullptr;
}

// In a room of type 2 the skin named by the command wins, so that its players share one look. In
// other rooms, before the first command or when the name is empty, the user's own choice is used.
// The deck and the card back go by the same rule.
std::string Quorvane::CurrentSkinTable() const {
    if (_lastUpdateGameCommand && _lastUpdateGameCommand->RoomType == 2 && !_lastUpdateGameCommand->SkinTable.empty())
        return _lastUpdateGameCommand->SkinTable;
    return Managers::Instance()->Preferences()->CurrentTable();
}

std::string Quorvane::CurrentSkinDeck() const {
    if (_lastUpdateGameCommand && _lastUpdateGameCommand->RoomType == 2 && !_lastUpdateGameCommand->SkinDeck.empty())
        return _lastUpdateGameCommand->SkinDeck;
    return Managers::Instance()->Preferences()->CurrentDeck();
}

std::string Quorvane::CurrentSkinCardBack() const {
    if (_lastUpdateGameCommand && _lastUpdateGameCommand->RoomType == 2 &&
        !_lastUpdateGameCommand->SkinCardBack.empty())
        return _lastUpdateGameCommand->SkinCardBack;
    return Managers::Instance()->Preferences()->CurrentCardBack();
}

// Asks the link for the whole state. `_updating` stays raised until UpdateGame has applied the
// answer, and a resync already scheduled is dropped, as this request takes its place.
void Quorvane::GetUpdateGame() {
    if (_isSinglePlayer || !*_interface)
        return;
    _updating = true;
    CancelInvoke();
    (*_interface)->UpdateGame();
}

void Quorvane::OnApplicationPause(bool paused) {
    if (_isSinglePlayer || !*_interface)
        return;
    // Marked out of date on pause, so ReadyCards is ignored until the state asked for on return
    // has arrived.
    if (paused)
        _updating = true;
    else
        GetUpdateGame();
}

void Quorvane::JoinResult(const JoinResultDTO& result) {
    if (result.Success)
        GetUpdateGame();
    else
        ExitToMainMenu();
}

void Quorvane::Error(const ErrorDTO& error) {
    // Too few gems or chips is an answer for the user, so it opens a popup and does not lead to a
    // resync.
    if (error.Code == NoGemsErrorCode || error.Code == NoChipsErrorCode) {
        if (PopupController* popups = PopupController::Instance)
            popups->ShowPopup(error.Code == NoGemsErrorCode ? PopupType::NoGems : PopupType::NoChips);
        else
            Log::Error("Quorvane: no PopupController for the error " + std::to_string(error.Code));
        return;
    }
    Invoke("GetUpdateGame", _errorResyncDelay);
    // Each error in a row doubles the wait: 0.1, 0.2, 0.4, 0.8, 1.6, 3.2, then 5 from there on, as
    // 6.4 is over the limit.
    _errorResyncDelay = std::min(_errorResyncDelay * 2, MaxErrorResyncDelay);
}

void Quorvane::OnConnectionOpened() {
    if (_isSinglePlayer)
        return;
    if (DisconnectBlock)
        DisconnectBlock->SetOpened(false);
}

void Quorvane::OnConnectionClosed() {
    if (_isSinglePlayer)
        return;
    if (DisconnectBlock)
        DisconnectBlock->SetOpened(true);
    // The missed-turn block gives way to the disconnect one. The next UpdateGame sets it again
    // from the command if a bot still plays for the user.
    if (UserMissedBlock)
        UserMissedBlock->SetOpened(false);
    _isUserMissed = false;
}

// Leaves the game, then loads the main menu, through the loading screen if there is one.
void Quorvane::ExitToMainMenu() {
    if (*_interface)
        (*_interface)->Leave();
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // An offline player without a session or a rating is marked as coming back from single player.
    if (_isSinglePlayer && (!preferences.HasSession() || !preferences.HasUserRating()))
        preferences.BackToSingleplayer = true;
    if (!LoadingScreen) {
        Log::Error("Quorvane: no loading screen, so the main menu is loaded without one");
        Managers::Instance()->Scenes()->LoadScene(SceneNames::MainMenu);
        return;
    }
    LoadingScreen->Scene = SceneNames::MainMenu;
    LoadingScreen->LounchLoading();
}

void Quorvane::OneMoreGame() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // Stored before leaving, so that the menu scene can find the request and the type of the game
    // just played.
    preferences.OneMoreGame = true;
    preferences.OneMoreGameType = _gameType;
    ExitToMainMenu();
}

void Quorvane::Unsubscribe() {
    if (*_interface)
        (*_interface)->Leave();
}

void Quorvane::ShowProfile(const std::string& userId, const RectTransform& source) {
    if (_isSinglePlayer)
        return;
    const UserProfiles* profiles = Engine::Current().Find<UserProfiles>();
    PopupController* popups = PopupController::Instance;
    if (!profiles || !popups) {
        Log::Error("Quorvane: no profile popup to show");
        return;
    }
    popups->ShowPopup(PopupType::UserProfile, profiles->ProfileArgs(userId), source);
}

// Feeds a stored command through the same UpdateGame as a live one; a command that does not parse
// leaves the table as it was.
void Quorvane::UpdateFromResources() {
    const auto json = Service<Resources>().LoadJson("Test/update_game/update_game");
    if (!json) {
        Log::Error("Quorvane: no stored command Test/update_game/update_game");
        return;
    }
    const GameCommand command{JsonNode(*json)};
    if (command.IsParsed())
        UpdateGame(command);
}

// Clears the seats and the last trick for a new deal, then asks the link for the cards. While an
// online table waits for a full state the call is dropped, because that state will rebuild the
// table anyway.
void Quorvane::ReadyCards(const GameCommand& command) {
    if (!_isSinglePlayer && _updating)
        return;
    _gameState = command.GameState;
    // Bounded by both counts, so a command for a larger table does not read past the views.
    const int seated = std::min(command.TableSize, static_cast<int>(Players.size()));
    for (int i = 0; i < seated; ++i)
        if (Players[i])
            Players[i]->SetDefaultState();
    if (PrevTableHelper)
        PrevTableHelper->SetDefaultState();
    GetDeal();
}

void Quorvane::GetDeal() {
    if (*_interface)
        (*_interface)->GetDeal();
}

// Runs a moment after the GameDone phase was restored. If the result has arrived by then there is
// nothing left to ask for.
void Quorvane::GetUpdateGameDone() {
    if (!_gameDoneReceived && !_isSinglePlayer && *_interface)
        (*_interface)->UpdateGameDone();
}

void Quorvane::HideYourTurn() {
    if (YourTurn)
        YourTurn->Hide();
}

} // namespace qv
