#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Places its object in the safe area of the table's frame, once, when it starts.
class CameraAnchor : public platform::Component {
public:
    // -1 is the left or bottom edge, 1 the right or top.
    float RelativeX = 0;
    float RelativeY = 0;

    // World units.
    float offsetX = 0;
    float offsetY = 0;
    float depth = 0;

    void UpdatePosition();

private:
    void Start() override { UpdatePosition(); }
};

} // namespace qv
