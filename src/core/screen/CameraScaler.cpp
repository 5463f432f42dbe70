/*
 * Converts the screen's pixels into world units by fitting a reference frame to the safe area's
 * proportions. The table's methods and the menus' share `Expand` and differ in the frame they
 * pass. `Start` gives the main camera the table's height, which the table's sizes rely on.
 */
#include "core/screen/CameraScaler.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

constexpr Vector2 TableFrame{CameraScaler::ReferenceWidthInUnit, CameraScaler::ReferenceHeightInUnit};
constexpr Vector2 MenuFrame{CameraScaler::ReferenceWidthInUnit2, CameraScaler::ReferenceHeightInUnit2};

// The smallest size with the proportions of `pixels` that holds `frame`.
Vector2 Expand(Vector2 frame, Vector2 pixels) {
    // For the table, 2400 by 1080 pixels is wider than the frame and gives about 1422 by 640,
    // while 1024 by 768 is narrower and gives 1138 by 853.5.
    const float aspect = pixels.x / pixels.y;
    const float reference = frame.x / frame.y;
    return {aspect > reference ? aspect * frame.y : frame.x, aspect >= reference ? frame.y : frame.x / aspect};
}

} // namespace

Rect CameraScaler::SafeArea() {
    const auto& screen = Service<Screen>();
    const Rect safe = screen.SafeArea();
    return {safe.x, 0, safe.width, screen.Size().y};
}

float CameraScaler::SafeWidhtExpand640() {
    return Expand(TableFrame, SafeArea().Size()).x;
}

float CameraScaler::SafeHeightExpand640() {
    return Expand(TableFrame, SafeArea().Size()).y;
}

float CameraScaler::ScreenWidth640() {
    const Vector2 pixels = Service<Screen>().Size();
    // Longer side over shorter, so the result is the same in either orientation.
    return std::max(pixels.x, pixels.y) / std::min(pixels.x, pixels.y) * ScreenHeight640();
}

float CameraScaler::SafeCenter() {
    const Rect safe = SafeArea();
    const float width = SafeWidhtExpand640();
    // The insets in world units. On 2400 by 1080 pixels with 120 cut off at the left only, left is
    // about 71 and right 0, so the centre lies about 35.6 to the right.
    const float left = width * (safe.x / safe.width);
    const float right = ScreenWidth640() - width - left;
    return (left - right) / 2;
}

float CameraScaler::GetWidhtInUnitExpand() {
    return Expand(MenuFrame, SafeArea().Size()).x;
}

float CameraScaler::GetHeightInUnitExpand() {
    return Expand(MenuFrame, SafeArea().Size()).y;
}

float CameraScaler::GetWidhtInUnitNoSafeAreaExpand() {
    return Expand(MenuFrame, Service<Screen>().Size()).x;
}

float CameraScaler::WidhtInUnit2() {
    const Rect safe = SafeArea();
    return safe.width / safe.height * ReferenceHeightInUnit2;
}

void CameraScaler::Start() {
    if (Camera* camera = Camera::Main())
        camera->OrthographicSize = SafeHeightExpand640() / 2;
    else
        Log::Error("CameraScaler found no camera");
}

} // namespace qv
