#pragma once

#include "platform/raster/Painter.h"

#include <string_view>

namespace qv::art {

inline constexpr auto Paper = platform::Color::FromRgb(0xfdfbf5);
inline constexpr auto Ink = platform::Color::FromRgb(0x1d2230);
inline constexpr auto Red = platform::Color::FromRgb(0xcc2434);
inline constexpr auto Gold = platform::Color::FromRgb(0xe8b63c);
inline constexpr auto Slate = platform::Color::FromRgb(0x8391a7);

inline constexpr platform::Vector2 CardSize{180, 265};
inline constexpr float CardCornerRadius = 14;

platform::Color Lighter(platform::Color color, float amount);
platform::Color Darker(platform::Color color, float amount);

// `color` lit from above, over the painter's whole height.
platform::Brush Sheen(const platform::Painter& painter, platform::Color color);

// A deep colour that is always the same for a name, so that skins without pictures can be told apart.
platform::Color ColorOfName(std::string_view name);

} // namespace qv::art
