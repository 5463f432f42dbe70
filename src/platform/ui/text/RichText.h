#pragma once

#include "platform/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform {

// A stretch of text in one style, or one inline picture. What is unset is the label's own.
struct TextSpan {
    std::string Content;
    std::optional<int> SpriteIndex;
    std::optional<Color> TagColor;
    std::optional<float> TagSize;
    std::optional<std::string> Link;
};

// Reads <color=#RRGGBB[AA]>, <size=N> and <link=id>, which nest and need not be closed, and <sprite=N>, and skips
// <voffset=N> and </voffset>. A value may be in double quotes. Anything else between angle brackets is ordinary text.
std::vector<TextSpan> ParseRichText(std::string_view text);

} // namespace qv::platform
