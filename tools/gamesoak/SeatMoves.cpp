/*
 * Turns a game view into the one move a bot's seat sends. AsksForMove filters the views; MoveFor
 * asks the BotStrategy method for the current state and fits its answer to what the view offers,
 * falling back to another move where the wanted one is not available. The result holds the event
 * and payload for the back end and a note in the journal's form, so that accepted moves can be
 * compared with the journal as text. MoveFor expects a view that AsksForMove has accepted.
 */
#include "gamesoak/SeatMoves.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace qv::gamesoak {

namespace {

bool Has(const std::vector<int>& values, int value) {
    return std::ranges::find(values, value) != values.end();
}

} // namespace

// State, command type and awaited seat must all fit: a results command that still shows Play is
// turned down by its type.
bool AsksForMove(const GameCommand& view) {
    const GameState state = view.GameState;
    const bool turn = state == GameState::Bidding || state == GameState::TakeWidow || state == GameState::Discard ||
                      state == GameState::FinalBid || state == GameState::Play;
    // Only a turn's own command asks for a move; the others may still show the state they were made in.
    const bool asks = view.CommandType == "wait_for" || view.CommandType == "update_game" ||
                      view.CommandType.starts_with("update_wait_for_");
    return turn && asks && view.WaitFor == view.Position;
}

std::optional<SeatMove> MoveFor(const GameCommand& view, const BotStrategy& strategy, std::string& fault) {
    const std::string seat = std::to_string(view.Position);
    // An empty result here is no fault: the switch goes on to the ordinary move. A retake is sent
    // only if the view grants this seat the very rule the strategy named.
    const auto retake = [&](const BotMove& move) -> std::optional<SeatMove> {
        const auto* wanted = std::get_if<moves::Retake>(&move);
        if (!wanted || view.GetRetakeRule(view.Position) != wanted->Rule)
            return std::nullopt;
        return SeatMove{"gameplay:retake", {{"rule", wanted->Rule}}, seat + " retake " + wanted->Rule};
    };
    const auto surrender = [&](const BotMove& move) -> std::optional<SeatMove> {
        if (!std::holds_alternative<moves::Surrender>(move))
            return std::nullopt;
        return SeatMove{"gameplay:surrender", {{"message", "hello"}}, seat + " surrender"};
    };
    // `name` brings its own spaces, so the note for seat 2 bidding 110 reads "2 bid 110".
    const auto bid = [&](const char* event, const char* name, std::optional<int> wanted) -> std::optional<SeatMove> {
        if (view.BidsAvailable.empty()) {
            fault = std::string("a turn to bid without a bid to make: ") + event;
            return std::nullopt;
        }
        // A bid the view does not offer becomes a pass, or the first offered bid where passing is
        // not offered: 130 wanted from {100, 110} gives 100. No bid from the strategy is treated
        // as a wish to pass.
        int points = wanted.value_or(GameCommand::Pass);
        if (!Has(view.BidsAvailable, points))
            points = Has(view.BidsAvailable, GameCommand::Pass) ? GameCommand::Pass : view.BidsAvailable.front();
        return SeatMove{event, {{"bid", std::to_string(points)}}, seat + name + std::to_string(points)};
    };
    switch (view.GameState) {
    case GameState::Bidding: {
        const BotMove move = strategy.MakeBid(view);
        const auto* wanted = std::get_if<moves::Bid>(&move);
        return bid("gameplay:bid", " bid ", wanted ? std::optional(wanted->Points) : std::nullopt);
    }
    case GameState::TakeWidow: {
        const BotMove move = strategy.MakeTakeWidow(view);
        // Surrender is tried first, and retake only if that gave nothing; whatever else the
        // strategy returns takes the widow.
        if (auto other = surrender(move); other || (other = retake(move)))
            return other;
        return SeatMove{"gameplay:take_widow", {{"message", "hello"}}, seat + " take_widow"};
    }
    case GameState::Discard: {
        const BotMove move = strategy.MakeDiscard(view);
        if (auto other = surrender(move); other || (other = retake(move)))
            return other;
        // A card whose status equals the seat's number is in that seat's hand.
        std::vector<CardValue> hand;
        for (const CardValue& card : view.Cards)
            if (card.Status() == view.Position)
                hand.push_back(card.Clone());
        std::vector<CardValue> cards;
        // The strategy's cards are sent with the status they carry; only the fallback pair needs
        // its receivers set here.
        if (const auto* discard = std::get_if<moves::Discard>(&move)) {
            cards = {discard->Cards[0].Clone(), discard->Cards[1].Clone()};
        } else if (hand.size() >= 2) { // Any two, one to each opponent.
            cards = {hand[0].Clone(), hand[1].Clone()};
            // With three seats, seat 3 gives to 3 % 3 + 1 = 1 and 4 % 3 + 1 = 2, so never to
            // itself.
            cards[0].SetStatus(view.Position % SeatCount + 1);
            cards[1].SetStatus((view.Position + 1) % SeatCount + 1);
        } else {
            fault = "a discard without two cards in the hand";
            return std::nullopt;
        }
        return SeatMove{"gameplay:discard",
                        {{"card_1_id", std::string(cards[0].Id())},
                         {"card_2_id", std::string(cards[1].Id())},
                         {"card_1_status", std::to_string(cards[0].Status())},
                         {"card_2_status", std::to_string(cards[1].Status())}},
                        seat + " discard"};
    }
    case GameState::FinalBid: {
        const BotMove move = strategy.MakeFinalBid(view);
        // Only a surrender can replace the bid here; a retake from the strategy is treated as no
        // bid.
        if (auto other = surrender(move))
            return other;
        const auto* wanted = std::get_if<moves::FinalBid>(&move);
        return bid("gameplay:final_bid", " final_bid ", wanted ? std::optional(wanted->Points) : std::nullopt);
    }
    case GameState::Play: {
        const BotMove move = strategy.MakePlay(view);
        const auto* play = std::get_if<moves::Play>(&move);
        // Cards are matched by id. A card not listed as playable, or an answer that is no play at
        // all, is replaced with the first playable card.
        const bool valid = play && std::ranges::any_of(view.ValidPlayCards, [&](const CardValue& card) {
                               return card.Id() == play->Card.Id();
                           });
        if (!valid && view.ValidPlayCards.empty()) {
            fault = "a play turn without a playable card";
            return std::nullopt;
        }
        const std::string card = std::string(valid ? play->Card.Id() : view.ValidPlayCards.front().Id());
        return SeatMove{"gameplay:play", {{"card_id", card}}, seat + " play " + card};
    }
    // No fault text is set, as AsksForMove lets none of these states through.
    default:
        return std::nullopt;
    }
}

} // namespace qv::gamesoak
