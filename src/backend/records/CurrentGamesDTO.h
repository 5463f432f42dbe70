#pragma once

#include "core/records/DTO.h"

#include <string>
#include <string_view>

namespace qv {

// The user's running rating game, to resume.
class CurrentGamesDTO : public DTO {
public:
    explicit CurrentGamesDTO(std::string_view text) { CurrentGamesDTO::Parse(JsonNode::Parse(text)); }

    bool Parse(const JsonNode& node) override {
        if (!node.IsObject())
            return false;
        _node = node;
        RatingGameId = node.Text("rating_game_id");
        return true;
    }
    using DTO::Parse;

    std::string RatingGameId; // Empty: none runs.
};

} // namespace qv
