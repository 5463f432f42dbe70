/*
 * Converts between UTF-8 and code points. Reading goes through `Next`, so lengths, substrings and
 * case changes agree on where a code point begins. Case changes decode the text, shift the letters
 * and encode it again, so an invalid byte comes out as an encoded U+FFFD.
 */
#include "platform/text/Utf8.h"

namespace qv::platform::utf8 {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Capitals from `First` to `Last`, whose small letters lie `Distance` further on.
struct CaseRange {
    char32_t First;
    char32_t Last;
    char32_t Distance;
};

// The gap between the two Latin-1 ranges leaves out the multiplication sign, U+00D7, which has no
// case.
constexpr CaseRange CaseRanges[] = {{U'A', U'Z', 32}, {U'À', U'Ö', 32}, {U'Ø', U'Þ', 32},
                                    {U'Ѐ', U'Џ', 80}, {U'А', U'Я', 32}, {U'Ґ', U'Ґ', 1}};

bool IsCodePoint(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// The number of bytes after the first that the shortest form of `codePoint` has.
int TrailLength(char32_t codePoint) {
    return codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
}

std::size_t Skip(std::string_view text, std::size_t at, std::size_t count) {
    for (; count > 0 && at < text.size(); --count)
        Next(text, at);
    return at;
}

std::string ChangeCase(std::string_view text, bool toUpper) {
    std::u32string letters = Decode(text);
    for (char32_t& letter : letters) {
        for (const CaseRange& range : CaseRanges) {
            // For upper case this is the capital the letter would come from: 'a' is 97, and 97 -
            // 32 = 65 lies in the first range. A value below `Distance` wraps round to a huge
            // number that is in no range.
            const char32_t capital = toUpper ? letter - range.Distance : letter;
            if (capital >= range.First && capital <= range.Last) {
                letter = toUpper ? capital : capital + range.Distance;
                break;
            }
        }
    }
    return Encode(letters);
}

} // namespace

char32_t Next(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    // A byte from 0x80 to 0xBF can only continue a sequence, and none starts with 0xF8 or above.
    if (lead < 0xC0 || lead >= 0xF8)
        return Replacement;

    const int trail = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three trail
    // bytes. For 0xC3 0xA9 that is 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t codePoint = lead & (0x3F >> trail);
    for (std::size_t i = at; i < at + trail; ++i) {
        // `at` has moved past the lead byte only, so the next call reads the bytes after it
        // afresh.
        if (i >= text.size() || (text[i] & 0xC0) != 0x80)
            return Replacement;
        codePoint = codePoint << 6 | (text[i] & 0x3F);
    }
    // Refuses surrogates, values past 0x10FFFF and overlong forms: 0xC0 0x80 decodes to 0, which
    // needs no trail byte but came with one.
    if (!IsCodePoint(codePoint) || TrailLength(codePoint) != trail)
        return Replacement;
    at += trail;
    return codePoint;
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t at = 0; at < text.size();)
        codePoints += Next(text, at);
    return codePoints;
}

std::string Encode(char32_t codePoint) {
    constexpr unsigned char leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    if (!IsCodePoint(codePoint))
        codePoint = Replacement;
    const int trail = TrailLength(codePoint);
    // The lead byte takes the bits above the trail bytes' six each: 0xE9 has one trail byte, so
    // this is 0xC0 | 3 = 0xC3, and the loop adds 0xA9.
    std::string bytes(1, static_cast<char>(leadMarks[trail] | codePoint >> 6 * trail));
    for (int i = trail - 1; i >= 0; --i)
        bytes += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
    return bytes;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints)
        text += Encode(codePoint);
    return text;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); ++length)
        Next(text, at);
    return length;
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t begin = Skip(text, 0, start);
    // `Skip` stops at the end of the text, so `begin` is never past it and `substr` cannot throw.
    return std::string(text.substr(begin, Skip(text, begin, count) - begin));
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, true);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, false);
}

} // namespace qv::platform::utf8
