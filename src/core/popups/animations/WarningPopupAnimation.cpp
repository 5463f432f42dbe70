/*
 * Keeps the open flag and leaves the motion to the zooming card, over black.
 */
#include "core/popups/animations/WarningPopupAnimation.h"

namespace qv {

using namespace platform;

void WarningPopupAnimation::ShowImmediately() {
    _isOpened = true;
    Appear(*this, Color::Black());
}

void WarningPopupAnimation::Show() {
    // A second zoom would make an open card blink. Hide clears the flag at once, so a show during
    // the fade-out still runs.
    if (_isOpened)
        return;
    _isOpened = true;
    ZoomIn(*this, Color::Black(), Ease::InOutCubic);
}

void WarningPopupAnimation::Hide() {
    _isOpened = false;
    FadeOut(*this);
}

void WarningPopupAnimation::HideImmediately() {
    _isOpened = false;
    Disappear();
}

} // namespace qv
