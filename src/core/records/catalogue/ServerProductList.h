#pragma once

#include "core/records/RawRecord.h"
#include "core/records/catalogue/ChatTag.h"
#include "core/records/catalogue/Achievement.h"
#include "core/records/catalogue/ProductDescription.h"

#include <vector>

namespace qv {

// The product catalogue. Only its skins, chat items and achievements are read so far.
struct ServerProductList : RawRecord {
    std::vector<ProductDescription> SkinList;
    std::vector<ProductDescription> ChatPhrases;  // Without hidden ones, by priority.
    std::vector<ProductDescription> ChatSmiles;   // Without hidden ones, by priority.
    std::vector<ProductDescription> VirtualGifts; // By priority; hidden ones stay.
    std::vector<ChatTag> ChatTags;                // Without hidden ones, by priority.
    std::vector<Achievement> AchievementList;

    explicit ServerProductList(std::string_view text);
};

} // namespace qv
