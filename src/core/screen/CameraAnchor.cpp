/*
 * Measures from the safe area's centre in half sizes: at a safe width of 1138, a `RelativeX` of 1
 * adds 569.
 */
#include "core/screen/CameraAnchor.h"

#include "core/screen/CameraScaler.h"
#include "platform/scene/Transform.h"

namespace qv {

void CameraAnchor::UpdatePosition() {
    const float x = CameraScaler::SafeCenter() + CameraScaler::SafeWidhtExpand640() * RelativeX / 2;
    const float y = CameraScaler::SafeHeightExpand640() * RelativeY / 2;
    GetTransform().SetPosition({x + offsetX, y + offsetY, depth});
}

} // namespace qv
