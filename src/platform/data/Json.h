#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace qv::platform {

// Keeps members in insertion order; a member set again keeps its place.
using Json = nlohmann::ordered_json;

// None for malformed text and for nesting deep enough to overflow the stack of whoever walks the tree.
std::optional<Json> ParseJson(std::string_view text);

// Standard JSON text, on one line or one member to a line. Bytes that are not UTF-8 become U+FFFD.
std::string WriteJson(const Json& tree);
std::string WriteIndentedJson(const Json& tree);

} // namespace qv::platform
