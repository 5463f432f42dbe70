/*
 * Turns the safe area's side edges into fractions of the screen width, over the full height: edges
 * at 120 and 2280 of 2400 pixels give anchors 0.05 and 0.95.
 */
#include "core/screen/ApplySafeArea.h"

#include "core/screen/CameraScaler.h"
#include "platform/Engine.h"
#include "platform/graphics/Screen.h"

namespace qv {

using namespace platform;

void ApplySafeArea::UpdateSafeArea() {
    RectTransform* panel = GetRectTransform();
    if (!panel)
        return;
    const Rect safe = CameraScaler::SafeArea();
    const float screenWidth = Service<Screen>().Size().x;
    panel->AnchorMin = {safe.x / screenWidth, 0};
    panel->AnchorMax = {safe.Max().x / screenWidth, 1};
}

} // namespace qv
