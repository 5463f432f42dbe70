/*
 * Turns a leaderboard reply into two ranked stretches of profiles, with ranks worked out from each
 * stretch's first rank and the position in its list.
 */
#include "backend/records/HallOfFameDTO.h"

#include "core/records/json/JsonWriter.h"

namespace qv {

namespace {

// Each element is a string that holds a profile.
std::vector<UserRating> RankedProfiles(const JsonNode& list, int firstRank) {
    std::vector<UserRating> profiles;
    for (const JsonNode& element : list.Elements()) {
        UserRating& profile = profiles.emplace_back(element.AsText());
        // The size already includes the profile just added, hence the -1: with a first rank of 5,
        // the third element gets 5 + 3 - 1 = 7.
        profile.DivisionRank = firstRank + static_cast<int>(profiles.size()) - 1;
    }
    return profiles;
}

} // namespace

HallOfFameDTO::HallOfFameDTO(std::string_view text) : _node(JsonNode::Parse(text)) {
    TopFirstRank = _node.Int("top_first_rank");
    SegmentFirstRank = _node.Int("segment_first_rank");
    // Both first ranks must be read before this, as they are passed on to number the profiles.
    Top = RankedProfiles(_node["top"], TopFirstRank);
    Segment = RankedProfiles(_node["segment"], SegmentFirstRank);
    LadderDetails = qv::LadderDetails(_node["ladder_details"]);
    DivisionSize = _node.Int("division_size");
}

std::string HallOfFameDTO::ToString() const {
    return CompactJson(_node.Value());
}

} // namespace qv
