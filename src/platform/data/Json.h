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

} // namespace qv::platform
