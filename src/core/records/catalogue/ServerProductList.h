#pragma once

#include "core/records/RawRecord.h"
#include "core/records/catalogue/Achievement.h"
#include "core/records/catalogue/ChatTag.h"
#include "core/records/catalogue/ProductDescription.h"
#include "core/records/catalogue/StoreProduct.h"

#include <optional>
#include <vector>

namespace qv {

// The product catalogue, filtered and ordered as it is parsed. Its text form is the text it was built from.
struct ServerProductList : RawRecord {
    std::vector<StoreProduct> Products;
    std::vector<ProductDescription> CurrencyPackList;
    std::vector<ProductDescription> BoosterList; // Without hidden ones, by priority.
    std::vector<ProductDescription> SkinList;
    std::vector<ProductDescription> CupList;
    // Currency packs, boosters, product packs and virtual gifts; the catalogue manager builds it on first use.
    std::optional<std::vector<ProductDescription>> FullList;
    std::vector<ProductDescription> ChatPhrases; // Without hidden ones, by priority.
    std::vector<ProductDescription> ChatSmiles;  // Without hidden ones, by priority.
    std::vector<ProductDescription> ProductsPacksList;
    std::vector<ProductDescription> VirtualGifts; // By priority; hidden ones stay.
    std::vector<Achievement> AchievementList;
    std::vector<ChatTag> ChatTags; // Without hidden ones, by priority.

    explicit ServerProductList(std::string_view text);
};

} // namespace qv
