#include "platform/graphics/Screen.h"

namespace qv::platform {

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == _width && height == _height)) // A minimised window has no size.
        return;
    _width = width;
    _height = height;
    Changed.Raise();
}

void Screen::SetSafeInsets(Insets insets) {
    if (std::exchange(_unsafe, insets) != insets)
        Changed.Raise();
}

} // namespace qv::platform
