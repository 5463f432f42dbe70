#pragma once

#include "platform/math/Vector.h"

// Places in a rectangle, as fractions of it: for anchors, pivots and alignment.
namespace qv::platform::Align {

inline constexpr Vector2 TopLeft{0, 1};
inline constexpr Vector2 Top{0.5f, 1};
inline constexpr Vector2 TopRight{1, 1};
inline constexpr Vector2 Left{0, 0.5f};
inline constexpr Vector2 Center{0.5f, 0.5f};
inline constexpr Vector2 Right{1, 0.5f};
inline constexpr Vector2 BottomLeft{0, 0};
inline constexpr Vector2 Bottom{0.5f, 0};
inline constexpr Vector2 BottomRight{1, 0};

} // namespace qv::platform::Align
