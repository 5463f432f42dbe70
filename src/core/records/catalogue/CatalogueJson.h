/*
 * Field readers for the catalogue records, which give an empty text, false or 0 when a member is
 * absent or null. The scalar readers all go through one test, so the two cases cannot drift apart.
 */
#pragma once

#include "core/records/json/JsonNode.h"

#include <string>
#include <vector>

namespace qv::catalogue {

// Unlike other records, the catalogue takes a null member for an absent one.
inline bool IsSet(const JsonNode& node, std::string_view key) {
    // Presence is tested first, so the member's value is looked at only when there is one.
    return node.Has(key) && !node[key].Value().is_null();
}

inline std::string TextOf(const JsonNode& node, std::string_view key) {
    return IsSet(node, key) ? node.Text(key) : std::string();
}

inline bool FlagOf(const JsonNode& node, std::string_view key) {
    return IsSet(node, key) && node.Flag(key);
}

inline int IntOf(const JsonNode& node, std::string_view key) {
    return IsSet(node, key) ? node.Int(key) : 0;
}

// Skips elements that are not strings, so ["a", 1, null] gives just "a"; order and duplicates
// stay.
inline std::vector<std::string> TextsOf(const JsonNode& node, std::string_view key) {
    std::vector<std::string> texts;
    for (const JsonNode& element : node[key].Elements())
        if (element.Value().is_string())
            texts.push_back(element.AsText());
    return texts;
}

} // namespace qv::catalogue
