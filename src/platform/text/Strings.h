#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace qv::platform {

// None unless the whole text is a number that fits. It is decimal, unless an integer is given another base.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

inline std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

// For the words of protocols and formats: only ASCII letters have a case here.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Views into `text`, the empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

} // namespace qv::platform
