/*
 * Keeps one live `State` and changes it in place, one step of a deal at a time. The `Perform`
 * methods apply a move, the `WaitFor` methods prepare the next turn, and `As` labels the state
 * before it is returned. A deal runs from `ReadyCards` through bids, widow, discard and final bid
 * to the play, and ends in `ScoreDeal`, by way of `Results` or a surrender. What a step returns is
 * a reference to `State`, so the next step changes it under whoever still holds it.
 */
#include "engine/offline/SinglePlayerGame.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/offline/OfflinePlayers.h"
#include "engine/offline/SavedGame.h"
#include "engine/rules/GameHelper.h"
#include "engine/rules/GameHelperCards.h"
#include "engine/rules/GameHelperRules.h"
#include "platform/base/Log.h"

namespace qv {

namespace {

constexpr int SinglePlayerRoom = 3;

} // namespace

void SinglePlayerGame::Initialize(const std::vector<UserItem>& players, int mainPlayerPosition, int gameLeader,
                                  const GameRules& rules) {
    // Filled as a local and moved in at the end, so no field of an earlier game survives. Each
    // player is copied into an object of its own, apart from the caller's list.
    GameCommand state;
    state.Server = state.GameId = "singleplayer";
    state.Position = mainPlayerPosition;
    for (const UserItem& player : players)
        state.Players.push_back(std::make_shared<UserItem>(player));
    state.TableSize = SeatCount;
    state.RoomType = SinglePlayerRoom;
    state.GameRules = rules;
    state.GameLeader = gameLeader;
    // No deal yet: `ReadyCards` moves the phase on before it deals. `SavedGame::FindFault` expects
    // the phase to be one less than the number of score lines, which for -1 means none.
    state.GamePhase = -1;
    state.Bids = state.Takens = ZeroForEachSeat();
    state.ScoreList = ScoreList(0);
    State = std::move(state);
}

GameCommand& SinglePlayerGame::GetUpdateGame() {
    GameHelper::UpdateCardsListsAndHide(State);
    return As("update_game");
}

GameCommand& SinglePlayerGame::GetDeal() {
    GameHelper::UpdateCardsListsAndHide(State);
    return As("deal");
}

void SinglePlayerGame::GameStart() {
    State.GameState = GameState::PrepareGame;
    State.Cards = GameHelper::MakeDeck();
}

GameCommand& SinglePlayerGame::ReadyCards() {
    GameHelper::IncGamePhase(State);
    return Deal();
}

// The phase stays, so the deal is played again under its number. A line that `PeformFinalBid`
// opened for it has to go first, or the repeated deal would meet it when it opens its own.
GameCommand& SinglePlayerGame::ReadyCardsRetake() {
    State.ScoreList.DropOpenLine(State.GamePhase);
    return Deal();
}

// Shared by new deals and retakes. The deck is made afresh, so nothing the last deal did to the
// cards carries over; it is shuffled before `SetDeal`, and the bidding is set up last.
GameCommand& SinglePlayerGame::Deal() {
    GameHelper::CleanForNextDeal(State);
    State.GameState = GameState::Deal;
    State.Cards = GameHelper::MakeDeck();
    GameHelper::ShuffleCards(State.Cards, GameHelper::ShuffleSwaps);
    GameHelperCards::SetDeal(State);
    GameHelper::InitWaitForBids(State);
    GameHelper::InitBids(State);
    return As("readycards");
}

// `NextWaitForBid` comes first, so that the steps after it work for the seat whose turn begins.
GameCommand& SinglePlayerGame::WaitForBid() {
    State.GameState = GameState::Bidding;
    GameHelper::NextWaitForBid(State);
    GameHelper::UpdateMoveTime(State);
    GameHelper::CheckRetakeBidding(State);
    GameHelper::BidsAvailable(State);
    return As("wait_for");
}

GameCommand& SinglePlayerGame::WaitForTakeWidow() {
    State.GameState = GameState::TakeWidow;
    GameHelper::SetWaitForDiscard(State);
    // What the bidding left of a retake is cleared before the check for the widow decides anew.
    GameHelper::CleanRetake(State);
    GameHelper::UpdateMoveTime(State);
    GameHelper::CheckRetakeTakeWidow(State);
    GameHelper::UpdateCardsLists(State);
    return As("wait_for");
}

GameCommand& SinglePlayerGame::WaitForDiscard() {
    State.GameState = GameState::Discard;
    GameHelper::UpdateMoveTime(State);
    return As("wait_for");
}

GameCommand& SinglePlayerGame::WaitForFinalBid() {
    State.GameState = GameState::FinalBid;
    GameHelper::UpdateMoveTime(State);
    GameHelper::CheckRetakeFinalBid(State);
    GameHelper::BidsAvailableFinalBid(State);
    return As("wait_for");
}

GameCommand& SinglePlayerGame::WaitForPlay() {
    State.GameState = GameState::Play;
    GameHelper::UpdateMoveTime(State);
    // The awaited seat must be set before `ValidCards`, which gets it as an argument.
    GameHelper::SetWaitForPlay(State);
    GameHelper::CheckRetakeFinalBid(State);
    GameHelper::UpdateCardsLists(State);
    const CardBuffer valid =
        GameHelperRules::ValidCards(State.Cards, State.TrumpSuit, State.TrumpMaster, State.WaitFor);
    State.ValidPlayCards.assign(valid.begin(), valid.end());
    return As("wait_for");
}

GameCommand& SinglePlayerGame::Results() {
    ScoreDeal(false);
    GameHelper::UpdateCardsLists(State);
    return As("results");
}

GameCommand& SinglePlayerGame::GameDone() {
    State.GameState = GameState::GameDone;
    GameHelper::CalcResult(State);
    return As("game_done");
}

// The score list is left alone here; `ReadyCardsRetake` removes the open line when the cards are
// dealt again.
void SinglePlayerGame::PerformRetake(int position, std::string rule) {
    State.RetakeRule = std::move(rule);
    State.Player = position;
    State.GameState = GameState::Results;
    GameHelper::UpdateCardsLists(State);
}

void SinglePlayerGame::PeformBid(int bid) {
    GameHelper::SetBid(State, bid);
}

void SinglePlayerGame::PerformTakeWidow() {
    State.GameState = GameState::TakeWidowAnimations;
    GameHelper::WidowToHand(State);
}

void SinglePlayerGame::PerformDiscard(CardSpan cards) {
    GameHelper::DiscardToOtherHands(State, cards);
    GameHelper::CleanRetake(State);
    // The span only borrows the caller's cards, so the state takes a copy that outlives the call.
    State.DiscardCards = CardList(cards.begin(), cards.end());
}

// A surrender comes before any final bid has opened a score line, so it opens one itself for
// `ScoreDeal` to fill.
void SinglePlayerGame::PeformSurrender() {
    State.ScoreList.InitScoreLine(State);
    ScoreDeal(true);
}

// Opens the line of this deal once the bid is set; `Results` fills it after the last card.
void SinglePlayerGame::PeformFinalBid(int bid) {
    GameHelper::SetBid(State, bid);
    State.ScoreList.InitScoreLine(State);
}

// The first card on the table is saved before the new card changes the table. After that, the
// first card of a trick is checked for a marriage and the last one closes the trick; with three
// seats the second card does neither.
void SinglePlayerGame::PerformPlay(std::string_view cardId) {
    GameHelper::SaveLastFirstCardOnTable(State, cardId);
    GameHelper::PlayCardToTable(State, cardId);
    if (GameHelperRules::IsFirstCardOnTable(State)) {
        GameHelperRules::CheckFirstCardForMarriage(State);
    } else if (GameHelperRules::IsTableFull(State)) {
        // The win is recorded while the cards still lie on the table, before they are moved to the
        // taken ones.
        GameHelper::AppendWon(State);
        GameHelper::TableToTaken(State);
    }
}

void SinglePlayerGame::PerformFinishGame(int winPos) {
    State.GameState = GameState::GameDone;
    // Seats count from 1, so 0 awaits nobody.
    State.WaitFor = 0;
    State.ScoreList.SetGameResults(winPos, State.GameRules);
}

void SinglePlayerGame::SaveGame() const {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // The text is stored before the flag, so the flag is not raised for a save that has yet to be
    // written.
    preferences.SetSingleplayerSave(_save.Write(State));
    if (!preferences.SingleplayerHasSave())
        preferences.SetSingleplayerHasSave(true);
}

void SinglePlayerGame::DeleteGame() const {
    Managers::Instance()->Preferences()->SetSingleplayerHasSave(false);
}

// Everything is read and checked in a local, and `State` is replaced only at the end. A save holds
// a finished deal, so the caller goes on with `ReadyCards`, which starts the next one.
bool SinglePlayerGame::LoadGame() {
    const JsonNode save = JsonNode::Parse(Managers::Instance()->Preferences()->SingleplayerSave());
    platform::Log::Info("LoadGame \n" + (save ? CompactJson(save.Value()) : std::string()));
    GameCommand loaded = SavedGame::Read(save);
    if (const auto fault = SavedGame::FindFault(loaded)) {
        platform::Log::Warning("The saved game cannot be continued: " + std::string(*fault));
        DeleteGame();
        return false;
    }
    OfflinePlayers::RestorePictures(loaded);
    State = std::move(loaded);
    return true;
}

GameCommand& SinglePlayerGame::As(std::string_view commandType) {
    State.CommandType = commandType;
    return State;
}

// Writes the takens into the line of the current phase, which must be open by now. The retake
// count starts again from 0 because the deal is settled.
void SinglePlayerGame::ScoreDeal(bool surrender) {
    State.ScoreList.SetScoreListTakens(State.Takens, State.GamePhase, State.GameRules, surrender);
    State.RetakeCount = 0;
    State.GameState = GameState::Results;
}

} // namespace qv
