/*
 * Runs the tricks and ranks the seats at the end. For each card, `SaveLastFirstCardOnTable` must
 * precede `PlayCardToTable`, as it recognises a lead by the empty table. When a trick is complete,
 * `AppendWon` has to come before `TableToTaken`, which clears the table, and both need `WaitFor`
 * still on the seat that played last. `SetWaitForPlay` then picks the next seat from the winner
 * and the number of cards on the table.
 */
#include "engine/rules/GameHelper.h"

#include "core/records/ClampedSum.h"
#include "engine/rules/GameHelperCards.h"
#include "engine/rules/GameHelperRules.h"
#include "platform/base/Log.h"

namespace qv {

namespace {

// `WaitFor` has just played the last card, so the seat after it led.
int TrickWinner(const GameCommand& state, CardSpan table) {
    return GameHelperRules::FindWonPos(table, GameHelper::NormPosition(state.WaitFor + 1), state.TrumpSuit);
}

} // namespace

void GameHelper::SetWaitForPlay(GameCommand& state) {
    const int played = GameHelperCards::TableCount(state.Cards);
    // After the first trick the seat is counted from the last winner: winner 2 with two cards down
    // gives seat 1, and with none down winner 2 leads.
    if (!state.WonList.empty())
        state.WaitFor = NormPosition(state.WonList.back() + played);
    else if (played > 0)
        state.WaitFor = NormPosition(state.WaitFor + 1);
}

void GameHelper::SaveLastFirstCardOnTable(GameCommand& state, std::string_view cardId) {
    if (GameHelperCards::TableCount(state.Cards) == 0) {
        state.LastFirstCardId = cardId;
        state.LastFirstCardPos = state.WaitFor;
    }
}

void GameHelper::PlayCardToTable(GameCommand& state, std::string_view cardId) {
    const auto card = std::ranges::find(state.Cards, cardId, &CardValue::Id);
    // Adding to the status keeps the owner readable, but requires that the card is still in a
    // hand. An unknown id changes nothing.
    if (card != state.Cards.end())
        card->SetStatus(CardStatus::Table + card->Status());
}

void GameHelper::AppendWon(GameCommand& state) {
    state.WonList.push_back(TrickWinner(state, GameHelperCards::TableOf(state.Cards)));
}

void GameHelper::TableToTaken(GameCommand& state) {
    const CardBuffer table = GameHelperCards::TableOf(state.Cards);
    // The copy keeps the table statuses, so the winner and points can be read from it and the last
    // trick remains available after the cards are taken.
    state.PrevTable.assign(table.begin(), table.end());
    const int winner = TrickWinner(state, state.PrevTable);
    state.Takens[winner] = ClampedSum({state.Takens[winner], ScoreList::CalcCardsPoints(state.PrevTable)});
    for (CardValue& card : state.Cards)
        if (CardStatus::IsTable(card.Status()) && card.Status() != CardStatus::Table)
            card.SetStatus(CardStatus::Taken + winner);
}

bool GameHelper::IsOutOfPlayCards(const GameCommand& state) {
    return std::ranges::none_of(state.Cards, CardStatus::IsHand, &CardValue::Status);
}

// Equal totals go by seat, counted from the one after the leader.
void GameHelper::CalcResult(GameCommand& state) {
    std::vector<int> seats;
    for (int step = 1; step <= state.TableSize; ++step)
        seats.push_back((state.GameLeader + step - 1) % state.TableSize + 1);
    // The stable sort keeps the seating order among equal totals. With leader 1 and three equal
    // scores, seats 2, 3 and 1 get places 1, 2 and 3.
    std::ranges::stable_sort(seats, std::greater{},
                             [&](int seat) { return SeatValue(state.ScoreList.TotalScore(), seat); });
    state.Result.clear();
    int place = 0;
    for (const int seat : seats)
        state.Result[seat] = ++place;
}

const CardValue* GameHelper::CalcFirstDroppedOnTableCardPosition(CardSpan cards) {
    if (cards.size() == SeatCount) {
        platform::Log::Error("Game Helper. CalcFirstDroppedOnTableCardPosition ошибка, карт на столе 3");
        return nullptr;
    }
    // The first card is the one whose preceding seat has no card. With seats 3 and 1 on the table,
    // seat 1 has 3 before it, while 2 is absent, so seat 3 began. On a full table every card has a
    // predecessor.
    const auto seatOf = [](const CardValue& card) { return NormStatus(card.Status()); };
    for (const CardValue& card : cards)
        if (std::ranges::find(cards, NormPosition(seatOf(card) - 1), seatOf) == cards.end())
            return &card;
    return nullptr;
}

} // namespace qv
