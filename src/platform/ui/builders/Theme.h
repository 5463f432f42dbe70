#pragma once

#include "platform/math/Color.h"

// The colours and sizes that the builders give widgets: light text on dark panels.
namespace qv::platform::ui::Theme {

inline constexpr Color Background = Color::FromRgb(0x101c2b);
inline constexpr Color Panel = Color::FromRgb(0x1f334a);
inline constexpr Color Raised = Color::FromRgb(0x2f4a69); // Rows and cells on a panel.
inline constexpr Color Sunken = Color::FromRgb(0x0d1724); // Fields and tracks.
inline constexpr Color Blackout = Color::Black().WithAlpha(0.6f);

inline constexpr Color Primary = Color::FromRgb(0x2f9e57);
inline constexpr Color Secondary = Color::FromRgb(0x41699a);
inline constexpr Color Danger = Color::FromRgb(0xc9483f);
inline constexpr Color Gold = Color::FromRgb(0xf2c14e);

inline constexpr Color Text = Color::FromRgb(0xf4f7fb);
inline constexpr Color MutedText = Color::FromRgb(0x9db0c7);

inline constexpr float TitleSize = 40;
inline constexpr float TextSize = 28;
inline constexpr float SmallSize = 22;

// A font's name only has to say its weight.
inline constexpr const char* BoldFont = "Bold";

} // namespace qv::platform::ui::Theme
