/*
 * Cuts a name down to the letters and length a nickname may have and evens out its capitals.
 */
#include "accounts/handlers/NicknameRule.h"

#include "platform/text/Utf8.h"

namespace qv::NicknameRule {

namespace {

constexpr std::size_t MaxLength = 11;

bool IsAllowed(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x0410 && c <= 0x044F) ||
           (c >= 0x10D0 && c <= 0x10F0);
}

} // namespace

std::string Apply(std::string_view name) {
    namespace utf8 = platform::utf8;
    // Holds code points, so the limit counts letters, not bytes: "anna-MARIA7" keeps "annaMARIA"
    // and comes out as "Annamaria".
    std::u32string kept;
    for (const char32_t c : utf8::Decode(name))
        if (IsAllowed(c) && kept.size() < MaxLength)
            kept += c;
    if (kept.empty())
        return {};
    const std::string lower = utf8::ToLower(utf8::Encode(kept));
    return utf8::ToUpper(utf8::Substring(lower, 0, 1)) + utf8::Substring(lower, 1);
}

std::string ApplyToFirstWord(std::string_view name) {
    // Without a space, find gives npos and substr takes the whole name.
    return Apply(name.substr(0, name.find(' ')));
}

} // namespace qv::NicknameRule
