/*
 * Keeps the open flag and leaves the motion to the zooming card, with a white tint for the image
 * behind it.
 */
#include "core/popups/animations/BlurWarningPopupAnim.h"

namespace qv {

using namespace platform;

void BlurWarningPopupAnim::ShowImmediately() {
    _isOpened = true;
    Appear(*this, Color::White());
}

void BlurWarningPopupAnim::Show() {
    _isOpened = true;
    ZoomIn(*this, Color::White(), Ease::Linear);
}

void BlurWarningPopupAnim::Hide() {
    _isOpened = false;
    // The image fades without delay over the show's duration, by default 0.15 s against 0.1 s for
    // the card.
    FadeOut(*this, 0, Duration(), Ease::Linear);
}

void BlurWarningPopupAnim::HideImmediately() {
    _isOpened = false;
    Disappear();
    ContentGroup->SetAlpha(0);
    if (Blackout)
        Blackout->SetColor(Color::White().WithAlpha(0));
}

} // namespace qv
