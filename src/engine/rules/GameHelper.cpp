/*
 * Finds cards by status, refreshes what the local seat sees, restarts the move clock and reads the
 * user's sorting direction for the card-sorting templates.
 */
#include "engine/rules/GameHelper.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"

namespace qv {

// The pointers lead into `cards`, so a status set through them changes the caller's list, as
// `WidowToHand` needs.
std::vector<CardValue*> GameHelper::ExtractCardValuesWithStatus(std::span<CardValue> cards, int status) {
    std::vector<CardValue*> found;
    for (CardValue& card : cards)
        if (card.Status() == status)
            found.push_back(&card);
    return found;
}

const CardValue* GameHelper::GetFirstCardWithStatus(CardSpan cards, int status) {
    for (const CardValue& card : cards)
        if (card.Status() == status)
            return &card;
    return nullptr;
}

void GameHelper::UpdateCardsListsAndHide(GameCommand& state) {
    // The lists are refilled first, because the hiding below works on `Hands` and `Widow`; a later
    // refill needs the hiding again.
    UpdateCardsLists(state);
    for (CardValue& card : state.Hands)
        if (card.Status() != state.Position)
            card.Hide();
    if (state.GameState < GameState::TakeWidow)
        std::ranges::for_each(state.Widow, &CardValue::Hide);
}

void GameHelper::UpdateMoveTime(GameCommand& state) {
    constexpr int takeWidowTime = 10000;
    constexpr int finalBidTime = 40000;
    switch (state.GameState) {
    case GameState::Bidding:
    case GameState::Discard:
    case GameState::Play:
        state.MoveTime = GameCommand::DefaultMoveTime;
        break;
    case GameState::TakeWidow:
        state.MoveTime = takeWidowTime;
        break;
    case GameState::FinalBid:
        state.MoveTime = finalBidTime;
        break;
    default:
        // Other states keep the previous `MoveTime`, yet the time left still restarts from it and
        // the penalty is cleared.
        break;
    }
    state.MoveTimeLeft = state.MoveTime;
    state.MoveTimePenalty = 0;
}

bool GameHelper::IsSortingReversed() {
    Managers* managers = Managers::Instance(); // None while the application quits.
    // Without managers the order is the direct one.
    return managers && managers->Preferences()->CardsSorting() > 0;
}

} // namespace qv
