/*
 * Holds a user's record values and game counts, filled from a reply text or a parsed node.
 */
#pragma once

#include "core/records/DTO.h"
#include "core/records/QLeague.h"

#include <string>
#include <string_view>

namespace qv {

// A user's best values and game counts.
class UserFunStatisticsDTO : public DTO {
public:
    // The field initialisers have run before this body, so the values read here replace them.
    explicit UserFunStatisticsDTO(std::string_view text) { UserFunStatisticsDTO::Parse(JsonNode::Parse(text)); }

    bool Parse(const JsonNode& node) override;
    using DTO::Parse;

    std::string UserId = "0";
    int RatingMax = 0;
    int ChipsMax = 0;
    QLeague LeagueMax = QLeague::newbie;
    int DivisionMax = 0; // From 0.
    int GamesCount = 0;
    int WinsCount = 0;
    int WinStreakMax = 0;
};

} // namespace qv
