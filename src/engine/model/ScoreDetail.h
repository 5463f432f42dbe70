#pragma once

#include "core/records/json/JsonNode.h"

#include <string>

namespace qv {

// One item of the reward at the end of an online game.
struct ScoreDetail {
    ScoreDetail() = default;
    explicit ScoreDetail(const JsonNode& node)
        : Rating(node.Int("rating")), Coins(node.Int("coins")), Chips(node.Int("chips")), Source(node.Text("source")),
          SourceX(node.Text("sourcex")), Protected(node.Flag("protected")) {}

    bool IsBooster() const { return Source == "booster"; }
    bool IsBonus() const { return Source == "bonus"; }

    int Rating = 0;
    int Coins = 0;
    int Chips = 0;
    std::string Source;
    std::string SourceX; // A booster's code, or "ads" for the bonus of a rewarded video.
    bool Protected = false;
};

} // namespace qv
