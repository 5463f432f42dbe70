/*
 * Maps any font name to one of four DejaVu files by the words in it and opens each file on first
 * use, so many names share one Typeface.
 */
#include "platform/fonts/FontLibrary.h"

#include <algorithm>

namespace qv::platform {

namespace {

constexpr std::string_view Folder = "/usr/share/fonts/truetype/dejavu";
constexpr std::string_view BoldWeights[] = {"Medium", "Semibold", "Bold", "Heavy"};

std::string_view FileOf(std::string_view fontName) {
    const auto has = [&](std::string_view word) { return fontName.find(word) != std::string_view::npos; };
    const bool bold = std::ranges::any_of(BoldWeights, has);
    if (has("Serif"))
        return bold ? "DejaVuSerif-Bold.ttf" : "DejaVuSerif.ttf";
    return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

} // namespace

Typeface& FontLibrary::Get(std::string_view fontName) {
    const std::string_view file = FileOf(fontName);
    // The keys are views of the string literals in FileOf, not of the caller's name, so they stay
    // valid. Map entries do not move, so returned references survive later additions.
    if (const auto open = _byFile.find(file); open != _byFile.end())
        return open->second;
    return _byFile.try_emplace(file, std::filesystem::path(Folder) / file).first->second;
}

} // namespace qv::platform
