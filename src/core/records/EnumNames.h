#pragma once

#include <optional>
#include <string_view>

namespace qv {

// Specialised, with a `Table` of `EnumEntry<Enum>`, for each enumeration that travels or is stored by name.
template <class Enum>
struct EnumNames;

template <class Enum>
struct EnumEntry {
    Enum Value;
    std::string_view Name;
};

// Empty for a value that has no name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    for (const auto& entry : EnumNames<Enum>::Table)
        if (entry.Value == value)
            return entry.Name;
    return {};
}

// Exact and case-sensitive.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumNames<Enum>::Table)
        if (entry.Name == name)
            return entry.Value;
    return std::nullopt;
}

} // namespace qv
