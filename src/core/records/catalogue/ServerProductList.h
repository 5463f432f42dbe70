#pragma once

#include "core/records/RawRecord.h"
#include "core/records/catalogue/Achievement.h"
#include "core/records/catalogue/ProductDescription.h"

#include <vector>

namespace qv {

// The product catalogue. Only its skins and achievements are read so far.
struct ServerProductList : RawRecord {
    std::vector<ProductDescription> SkinList;
    std::vector<Achievement> AchievementList;

    explicit ServerProductList(std::string_view text) : RawRecord(text) {
        const JsonNode node = JsonNode::Parse(text);
        SkinList = node.List<ProductDescription>("skins");
        AchievementList = node.List<Achievement>("achievements");
    }
};

} // namespace qv
