#pragma once

#include "core/records/json/JsonNode.h"

#include <string_view>

namespace qv {

// How many games the user has played.
struct GamesCount {
    explicit GamesCount(std::string_view text) : Count(JsonNode::Parse(text).Int("games_count")) {}

    int Count;
};

} // namespace qv
