#pragma once

#include "core/records/json/JsonNode.h"

#include <string>

namespace qv {

// One item of the catalogue, as far as the core reads it.
struct ProductDescription {
    std::string Id;
    std::string Codename;
    bool Default = false; // A skin that every user may use.
    bool Deleted = false;

    ProductDescription() = default;
    explicit ProductDescription(const JsonNode& node);
};

} // namespace qv
