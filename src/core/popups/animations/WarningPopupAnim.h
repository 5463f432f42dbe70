#pragma once

#include "core/popups/animations/ZoomCard.h"

namespace qv {

// The zooming card for dialogs that open and close by themselves; slower and lighter than `WarningPopupAnimation`.
class WarningPopupAnim : public platform::Component, public ZoomCard {
public:
    WarningPopupAnim() : ZoomCard(0.25f, 0.2f, 0.33f) {}

    void Show() { ZoomIn(*this, platform::Color::Black(), platform::Ease::InOutCubic); }
    void Hide() { FadeOut(*this); }
    void HideImmediately() { Disappear(); }
};

} // namespace qv
