#pragma once

#include "platform/math/Rect.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace qv::test {

// A label that draws something on the screen now.
struct ShownLabel {
    const platform::Text* Label = nullptr;
    std::string Path;
    std::string Text;      // With its tags.
    platform::Rect Box;    // The label's rectangle, in screen pixels.
    platform::Rect Ink;    // Its laid-out lines, in screen pixels.
    std::string Term;      // What its `Localize` follows; empty without one.
    std::string CoveredBy; // A control beside it, drawn over its text; empty when none is.

    // How far the laid-out lines run past the rectangle, in the label's own units: across and up or down.
    platform::Vector2 Overflow() const;

    // The text as it reads, without its tags.
    std::string Plain() const;

    // Where a line ends inside a word, which was too long for the rectangle; empty when none does.
    std::string BrokenWord() const;
};

// Back to front, as they are drawn: labels with text that are not clear and not clipped away.
std::vector<ShownLabel> ShownLabels();

} // namespace qv::test
