#pragma once

#include "core/records/json/JsonNode.h"

#include <string>

namespace qv {

// One skin that the user owns.
struct UserSkin {
    std::string SkinId; // The `Id` of a catalogue skin.
    int SeriesNum = 0;  // The number of this copy within a limited series.

    explicit UserSkin(const JsonNode& node) : SkinId(node.Text("skin_id")), SeriesNum(node.Int("series_num")) {}
};

} // namespace qv
