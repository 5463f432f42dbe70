#pragma once

#include "engine/model/GameCommand.h"

#include <optional>
#include <string_view>

namespace qv {

// The offline save: the JSON text of the state at the end of a deal.
class SavedGame {
public:
    // The command, so read that writing it gives the same text again.
    static GameCommand Read(const JsonNode& save);

    // Why no game can go on from this state; none when one can.
    static std::optional<std::string_view> FindFault(const GameCommand& state);
};

} // namespace qv
