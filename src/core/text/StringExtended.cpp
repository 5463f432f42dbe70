/*
 * Small text helpers over the platform's UTF-8, Base64 and random functions. The case changes work
 * on characters, not bytes, so a Cyrillic first letter of two bytes is raised whole.
 */
#include "core/text/StringExtended.h"

#include "platform/base/Random.h"
#include "platform/data/Encoding.h"
#include "platform/text/Utf8.h"

namespace qv {

using namespace platform;

namespace {

constexpr std::string_view Alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

std::string StringExtended::Base64Encode(std::string_view text) {
    return platform::Base64Encode(text);
}

std::optional<std::string> StringExtended::Base64Decode(std::string_view encoded) {
    const auto bytes = platform::Base64Decode(encoded);
    // The round trip through code points is what replaces malformed bytes, so callers get valid
    // UTF-8.
    return bytes ? std::optional(utf8::Encode(utf8::Decode(*bytes))) : std::nullopt;
}

std::string StringExtended::RandomString(int size) {
    std::string text;
    for (int i = 0; i < size; ++i)
        text += Alphabet[Random::Range(0, static_cast<int>(Alphabet.size()))];
    return text;
}

std::string StringExtended::Capitalize(std::string_view text) {
    // Lower case has to come first; the other way round it would undo the capital.
    return FirstCharToUpper(utf8::ToLower(text));
}

std::string StringExtended::FirstCharToUpper(std::string_view text) {
    return utf8::ToUpper(utf8::Substring(text, 0, 1)) + utf8::Substring(text, 1);
}

} // namespace qv
