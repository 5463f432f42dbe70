#pragma once

#include "platform/text/Localization.h"
#include "platform/ui/text/RichText.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace qv {

namespace detail {

// Names and other players' texts go into rich text as they stand; numbers as they are.
template <class T>
auto TableArgument(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return platform::EscapeRichText(std::string_view(value));
    else
        return value;
}

} // namespace detail

// Every line that the table formats: the translation of `term` with the arguments, each text argument escaped, in
// place of {0}, {1} and so on.
template <class... Args>
std::string FormatTerm(std::string_view term, const Args&... arguments) {
    return platform::Translate(term, detail::TableArgument(arguments)...);
}

// The translation of `term`, or none when no table has the term or its text is blank: a term built from what the
// server sends must not reach the screen as it stands.
inline std::optional<std::string> KnownTerm(std::string_view term) {
    auto& localization = platform::Service<platform::Localization>();
    if (!localization.HasTerm(term))
        return std::nullopt;
    std::string text = localization.GetTranslation(term);
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return std::nullopt;
    return text;
}

} // namespace qv
