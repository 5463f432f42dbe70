#pragma once

#include "platform/fonts/Typeface.h"

#include <map>
#include <string_view>

namespace qv::platform {

// Gives every font name a typeface that has Latin, Cyrillic and Georgian.
class FontLibrary {
public:
    // Names with "Medium", "Semibold", "Bold" or "Heavy" in them get a bold face, names with "Serif" one with serifs.
    Typeface& Get(std::string_view fontName);

private:
    std::map<std::string_view, Typeface> _byFile;
};

} // namespace qv::platform
