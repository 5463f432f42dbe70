#pragma once

#include "core/records/json/JsonNode.h"
#include "core/records/profile/LadderDetails.h"
#include "core/records/profile/UserRating.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One division's leaderboard: its top, and the stretch around the user.
class HallOfFameDTO {
public:
    explicit HallOfFameDTO(std::string_view text);

    std::string ToString() const;

    int TopFirstRank = 0;
    int SegmentFirstRank = 0;
    std::vector<UserRating> Top;     // `DivisionRank` counts on from `TopFirstRank`.
    std::vector<UserRating> Segment; // From `SegmentFirstRank`.
    qv::LadderDetails LadderDetails;
    int DivisionSize = 0;

private:
    JsonNode _node;
};

} // namespace qv
