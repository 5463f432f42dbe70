#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::platform {

// Headers or form fields: names and values, in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// The first header of that name, in any letter case.
std::optional<std::string> FindHeader(const HttpFields& headers, std::string_view name);

} // namespace qv::platform
