#pragma once

#include <string>
#include <string_view>

// Text counted in code points. Each byte that is not part of a valid sequence counts as one and reads as U+FFFD.
namespace qv::platform::utf8 {

// The code point that starts at byte `at`, which moves past it. `at` must lie inside the text.
char32_t Next(std::string_view text, std::size_t& at);

std::u32string Decode(std::string_view text);
std::string Encode(char32_t codePoint);
std::string Encode(std::u32string_view codePoints);

std::size_t Length(std::string_view text);

// At most `count` code points from the one at `start` on; empty past the end.
std::string Substring(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

// For Latin-1 and Cyrillic letters. Georgian is written without capitals and stays as it is.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

} // namespace qv::platform::utf8
