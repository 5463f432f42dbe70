#pragma once

#include "platform/graphics/Screen.h"
#include "platform/ui/Builders.h"
#include "support/Geometry.h"
#include "support/Harness.h"

namespace qv::test {

// An overlay named "Canvas" that is 1000 x 500 units on a screen of 2000 x 1000 pixels, so that code which mixes up
// units and pixels shows.
class CanvasHarness : public Harness {
public:
    CanvasHarness() { platform::Service<platform::Screen>().SetSize(2000, 1000); }

    // Of a point given in units from the canvas's centre.
    static platform::Vector2 Pixel(float x, float y) { return {1000 + 2 * x, 500 + 2 * y}; }

    platform::Canvas& Root = platform::ui::AddCanvas("Canvas", 0, {1000, 500});
};

// A rectangle within 0.01 of the given one.
MATCHER_P4(IsRect, x, y, width, height, "") {
    return (arg.Min() - platform::Vector2(x, y)).Magnitude() < 0.01 &&
           (arg.Size() - platform::Vector2(width, height)).Magnitude() < 0.01;
}

} // namespace qv::test
