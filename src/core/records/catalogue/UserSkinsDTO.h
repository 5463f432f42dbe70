#pragma once

#include "core/records/RawRecord.h"
#include "core/records/json/JsonNode.h"

#include <vector>

namespace qv {

struct UserSkin {
    std::string SkinId; // The `Id` of a catalogue skin.
    int SeriesNum = 0;

    explicit UserSkin(const JsonNode& node) : SkinId(node.Text("skin_id")), SeriesNum(node.Int("series_num")) {}
};

// The skins that the user owns.
struct UserSkinsDTO : RawRecord {
    std::vector<UserSkin> List;

    explicit UserSkinsDTO(std::string_view text)
        : RawRecord(text), List(JsonNode::Parse(text).List<UserSkin>("data")) {}
};

} // namespace qv
