/*
 * Reads a nested ladder in one pass: building `LadderDetails` builds its leagues, and each league
 * builds its own divisions from its node.
 */
#pragma once

#include "core/records/json/JsonNode.h"

#include <vector>

namespace qv {

// Made from a node, never by default, so the numbers need no initial values; the same goes for
// `LeagueDetails`.
struct DivisionDetails {
    explicit DivisionDetails(const JsonNode& node)
        : Min(node.Int("min")), Max(node.Int("max")), Index(node.Int("index")) {}

    int Min;
    int Max;
    int Index;
};

struct LeagueDetails {
    explicit LeagueDetails(const JsonNode& node)
        : Min(node.Int("min")), Max(node.Int("max")), Fixed(node.Int("fixed")),
          Divisions(node.List<DivisionDetails>("divisions")) {}

    int Min;
    int Max;
    int Fixed;
    std::vector<DivisionDetails> Divisions;
};

// The rating bounds of every league and division.
struct LadderDetails {
    LadderDetails() = default;
    explicit LadderDetails(const JsonNode& node) : Leagues(node.List<LeagueDetails>("leagues")) {}

    std::vector<LeagueDetails> Leagues;
};

} // namespace qv
