#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace qv::platform {

// None unless the whole text is a decimal number that fits.
std::optional<int> ParseInt(std::string_view text);

// Views into `text`, the empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

} // namespace qv::platform
