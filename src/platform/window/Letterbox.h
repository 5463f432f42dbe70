#pragma once

#include "platform/math/Rect.h"

namespace qv::platform {

// The largest rectangle of whole pixels that has the proportions of `shape` and is centred in `room`.
inline Rect Letterbox(Vector2 shape, Vector2 room) {
    const float scale = std::min(room.x / shape.x, room.y / shape.y);
    const Vector2 size{std::round(shape.x * scale), std::round(shape.y * scale)};
    return {std::floor((room.x - size.x) / 2), std::floor((room.y - size.y) / 2), size.x, size.y};
}

} // namespace qv::platform
