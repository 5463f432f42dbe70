#pragma once

#include "platform/base/Event.h"
#include "platform/math/Rect.h"

namespace qv::platform {

// The drawable surface in pixels, with the origin at the bottom left. The window, or a test, sets it.
class Screen {
public:
    Event<> Changed;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    void SetSize(int width, int height);

    // What notches and system bars leave of the screen.
    Rect SafeArea() const { return _unsafe.Shrink(Rect::From({}, Size())); }
    void SetSafeInsets(Insets insets);

private:
    int _width = 1334;
    int _height = 750;
    Insets _unsafe;
};

} // namespace qv::platform
