#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qv::platform {

// A text or a whole number, as an argument of `Format`.
struct FormatArgument {
    template <std::convertible_to<std::string_view> T>
    FormatArgument(const T& text) : Text(std::string_view(text)) {}
    template <std::integral T>
    FormatArgument(T number) : Text(std::to_string(number)) {}

    std::string Text;
};

// Puts the arguments in place of {0}, {1} and so on; "{{" and "}}" give single braces. A placeholder without an
// argument stays as it is, and braces inside an argument mean nothing.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

} // namespace qv::platform
