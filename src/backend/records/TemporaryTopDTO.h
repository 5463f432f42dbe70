#pragma once

#include "core/records/json/JsonNode.h"
#include "core/records/profile/UserRating.h"
#include "platform/time/Clock.h"

#include <string>
#include <vector>

namespace qv {

// A top that runs for a while, such as a day or a month.
struct TemporaryTopDTO {
    explicit TemporaryTopDTO(const JsonNode& node);

    // `FinishedAt` less `StartedAt`.
    double SpanDays() const;

    std::vector<UserRating> UserList; // `DivisionRank` from 1.
    std::vector<int> ScoreList;       // The score of the user in the same place.
    platform::DateTime StartedAt;
    platform::DateTime FinishedAt;
    int Score = 0;  // The user's own.
    int Rank = 0;   // The user's own place from 0; negative for none.
    bool Completed = false;
    std::vector<std::string> RewardIds; // Without the "0" ids.
};

} // namespace qv
