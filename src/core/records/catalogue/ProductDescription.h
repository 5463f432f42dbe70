#pragma once

#include "core/records/json/JsonNode.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv {

// One item of the catalogue, as far as the core reads it.
struct ProductDescription {
    std::string Id;
    std::string Codename;
    bool Default = false; // A skin that every user may use.
    bool Deleted = false;
    bool Hidden = false;
    int Priority = 0;  // Lists sort by it, ascending.
    int Type = 0;      // Chat items: 0 phrase, 1 smile.
    int Duration = 0;  // Hours.
    std::string DlcPackId; // The content pack that holds its picture.
    int PriceChips = 0;    // No chips price unless above 0.
    std::vector<std::string> Tags; // Codenames of the chat tags it belongs to.

    ProductDescription() = default;
    explicit ProductDescription(const JsonNode& node);

    bool HasTag(const std::string& tag) const { return std::find(Tags.begin(), Tags.end(), tag) != Tags.end(); }
};

} // namespace qv
