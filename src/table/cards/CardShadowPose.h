#pragma once

#include "platform/math/Vector.h"

#include <algorithm>
#include <cmath>

// Where a flying card's projected shadow goes; both shadow followers use it.
namespace qv::CardShadowPose {

// The frame for a card at local scale `scale`: 0 at 1 or more, 6 at 0.556 or less.
inline int FrameIndex(float scale) {
    return std::clamp(static_cast<int>(std::floor((1 - scale) * 13.5f)), 0, 6);
}

// Down and to the left, farther the larger the card, and always 91 units behind it.
inline platform::Vector3 Position(platform::Vector3 card, float scale, float delta) {
    const float d = delta * (scale - 0.547f);
    return {card.x - d, card.y - d, card.z + 91};
}

// Degrees into [0, 360).
inline float Positive(float degrees) {
    return std::fmod(std::fmod(degrees, 360.0f) + 360, 360.0f);
}

// A card turned by about a half turn about y lies face up.
inline bool IsTurnedOver(float yAngle) {
    const float a = Positive(yAngle);
    return a > 175 && a < 185;
}

} // namespace qv::CardShadowPose
