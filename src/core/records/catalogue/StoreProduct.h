#pragma once

#include "core/records/json/JsonNode.h"

#include <string>

namespace qv {

// A product of the store as a purchase answer names it.
struct StoreProduct {
    StoreProduct() = default;
    explicit StoreProduct(const JsonNode& node)
        : Id(node.Text("id")), StoreSpecificId(node.Text("store_specific_id")), Type(node.Text("type")),
          Codename(node.Text("codename")), Category(node.Text("category")), PriceChips(node.Int("price_chips")) {}

    std::string Id;
    std::string StoreSpecificId;
    std::string Type;
    std::string Codename;
    std::string Category;
    int PriceChips = 0;
};

} // namespace qv
