#pragma once

#include <string>
#include <vector>

namespace qv::test {

// Two pressable controls that may lie over each other, by object path; '*' in a pattern stands for any run of
// characters, '/' included.
struct MeantCover {
    std::string Over;
    std::string Under;
    std::string Reason;
};

// A label or control that may reach beyond the screen's edge where it stands, by object path, with the reason: a
// position that the design fixes.
struct MeantOutside {
    std::string Path;
    std::string Reason;
};

// What is wrong with the screen as the canvases lay it out now, one line a fault naming the object path and the
// rectangles in screen pixels:
// - a label whose laid-out text is wider or taller than its rectangle, unless it cuts with an ellipsis;
// - two pressable controls over each other, unless one is inside the other or the pair is in `covers`;
// - a label or a pressable control outside the screen's safe area, unless it is in `outside`;
// - an image that shows plain colour for want of a sprite.
// Only what shows counts: active, enabled, not faded out, not clipped away; a control counts where a press reaches
// it.
std::vector<std::string> AuditLayout(const std::vector<MeantCover>& covers = {},
                                     const std::vector<MeantOutside>& outside = {});

// Whether `path` matches `pattern`, '*' matching any run of characters.
bool PathMatches(std::string_view pattern, std::string_view path);

} // namespace qv::test
