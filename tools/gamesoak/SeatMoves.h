#pragma once

#include "engine/bots/BotStrategy.h"
#include "engine/model/GameCommand.h"
#include "platform/data/Json.h"

#include <optional>
#include <string>

namespace qv::gamesoak {

// A move of a client's seat, as it goes to the back end: the event, its payload and the move as the table's journal
// names it ("seat event value", a discard without its cards).
struct SeatMove {
    std::string Event;
    platform::Json Payload;
    std::string Note;
};

// Whether the view asks the client's seat for a move: a turn's own command, awaiting this seat.
bool AsksForMove(const GameCommand& view);

// The move the strategy makes from the view that asks for one, kept to what the view allows; none, with `fault`
// saying why, when the view allows no move.
std::optional<SeatMove> MoveFor(const GameCommand& view, const BotStrategy& strategy, std::string& fault);

} // namespace qv::gamesoak
