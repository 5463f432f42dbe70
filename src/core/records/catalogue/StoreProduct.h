#pragma once

#include "core/records/catalogue/CatalogueJson.h"

#include <string>

namespace qv {

// A product that the back end sells, by id; its category names the catalogue list that describes it.
struct StoreProduct {
    StoreProduct() = default;
    explicit StoreProduct(const JsonNode& node)
        : Id(catalogue::TextOf(node, "id")), Type(catalogue::TextOf(node, "type")),
          Codename(catalogue::TextOf(node, "codename")), Category(catalogue::TextOf(node, "category")),
          PriceChips(catalogue::IntOf(node, "price_chips")) {}

    std::string Id;
    std::string Type;
    std::string Codename;
    std::string Category;
    int PriceChips = 0;
};

} // namespace qv
