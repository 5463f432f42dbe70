#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/ui/text/FontMetrics.h"
#include "platform/ui/text/RichText.h"

#include <vector>

namespace qv::platform {

// Characters of one style on one line, or one inline picture.
struct TextRun {
    std::string Content; // UTF-8; empty for a picture.
    SpritePtr Picture;   // Drawn over `Box`.
    FontStyle Font;
    std::optional<Color> TagColor;
    std::shared_ptr<const std::string> Link; // Shared with the span.
    Rect Box;
    float Baseline = 0; // The first character starts at (Box.x, Baseline).
};

struct TextLayout {
    // Everything that a layout depends on, apart from the font metrics.
    struct Request {
        std::string Content;
        FontStyle Font;
        std::vector<SpritePtr> Pictures;
        Rect Area;
        Vector2 Alignment; // From (0, 0), bottom left, to (1, 1), top right.
        bool RichText = true;
        bool Wrap = true;
        float MinFontSize = 0; // Above 0: the text shrinks, no further than this, until it fits the area.
        bool Ellipsis = false; // What still does not fit the area is cut, and "…" ends what is left.

        bool operator==(const Request&) const = default;
    };

    std::vector<TextRun> Runs;
    Vector2 Size;

    // Lines break at line feeds and, when wrapping, after spaces and hyphens; a word that is too long for a line
    // breaks anywhere. Spaces at a wrap take no room. An ellipsis keeps the lines that fit the area's height, at
    // least one, and cuts each line to its width.
    static TextLayout Build(const Request& request, FontMetrics& metrics);
};

} // namespace qv::platform
