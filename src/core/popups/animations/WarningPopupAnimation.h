#pragma once

#include "core/popups/animations/PopupAnim.h"
#include "core/popups/animations/ZoomCard.h"

namespace qv {

// A card that zooms in over a dark blackout.
class WarningPopupAnimation : public PopupAnim, public ZoomCard {
public:
    WarningPopupAnimation() : ZoomCard(0.15f, 0.1f, 0.5f) {}

    using PopupAnim::Show;
    void ShowImmediately() override;
    void Show() override; // Nothing when it is open.
    void Hide() override;
    void HideImmediately() override;
};

} // namespace qv
