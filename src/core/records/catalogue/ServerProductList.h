#pragma once

#include "core/records/RawRecord.h"
#include "core/records/catalogue/ProductDescription.h"

#include <vector>

namespace qv {

// The product catalogue. Only its skins are read so far.
struct ServerProductList : RawRecord {
    std::vector<ProductDescription> SkinList;

    explicit ServerProductList(std::string_view text)
        : RawRecord(text), SkinList(JsonNode::Parse(text).List<ProductDescription>("skins")) {}
};

} // namespace qv
