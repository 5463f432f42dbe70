#pragma once

#include "platform/math/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform {

// A stretch of text in one style, or one inline picture. What is unset is the label's own. The spans and runs inside
// one link share its id.
struct TextSpan {
    std::string Content;
    std::optional<int> SpriteIndex;
    std::optional<Color> TagColor;
    std::optional<float> TagSize;
    std::shared_ptr<const std::string> Link;
};

// Reads <color=#RRGGBB[AA]>, <size=N> and <link=id>, which nest and need not be closed, and <sprite=N>, and skips
// <voffset=N> and </voffset>. A value may be in double quotes. <lt> is a plain "<". Anything else between angle
// brackets is ordinary text. Text after tags that leave the style as it was goes on in the same span.
std::vector<TextSpan> ParseRichText(std::string_view text);

// `text` as rich text that shows it as it stands: every "<" becomes <lt>, so no tag in it takes effect.
std::string EscapeRichText(std::string_view text);

} // namespace qv::platform
