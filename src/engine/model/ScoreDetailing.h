#pragma once

#include "core/records/json/JsonNode.h"
#include "engine/model/ScoreDetail.h"

#include <string>
#include <vector>

namespace qv {

// What an online game brought one seat.
struct ScoreDetailing {
    ScoreDetailing() = default;
    explicit ScoreDetailing(const JsonNode& node);

    int GetGamePoints() const { return Elo; }
    int GetBoosterPoints() const;
    int GetBonusPoints() const;

    // Of the first rewarded video only.
    int GetAdsBonusPoints() const;

    std::string UserId;
    int Elo = 0;
    int Coins = 0;
    int Chips = 0;
    int CoinsBet = 0;
    int ChipsBet = 0;
    bool Win = false;
    bool Protected = false;
    std::vector<ScoreDetail> ScoreDetails;
};

} // namespace qv
