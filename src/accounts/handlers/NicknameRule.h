#pragma once

#include <string>
#include <string_view>

namespace qv::NicknameRule {

// Keeps the Latin, Cyrillic (а–я, А–Я) and Georgian letters, at most 11 of them, lower-cased with a capital first.
// Georgian has no capitals and stays as it is, so a name that passed once passes again unchanged.
std::string Apply(std::string_view name);

// The same, for the first word only: empty when the name begins with a space.
std::string ApplyToFirstWord(std::string_view name);

} // namespace qv::NicknameRule
