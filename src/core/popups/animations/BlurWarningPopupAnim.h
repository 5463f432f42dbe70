#pragma once

#include "core/popups/animations/PopupAnim.h"
#include "core/popups/animations/ZoomCard.h"

namespace qv {

// A card that zooms in over a blur image.
class BlurWarningPopupAnim : public PopupAnim, public ZoomCard {
public:
    BlurWarningPopupAnim() : ZoomCard(0.15f, 0.1f, 1) {}

    using PopupAnim::Show;
    void ShowImmediately() override;
    void Show() override;
    void Hide() override;
    void HideImmediately() override;
};

} // namespace qv
