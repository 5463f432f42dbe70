/*
 * Declares a popup animation whose widget references may each be unset, and whose single sequence
 * passes from showing to hiding and back.
 */
#pragma once

#include "core/popups/animations/PopupAnim.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace qv {

// The friends popup fades in and out with its white blackout.
class FriendsPopupAnimations : public PopupAnim {
public:
    static constexpr float Seconds = 0.1667f;

    platform::Ref<platform::GameObject> Container;
    platform::Ref<platform::CanvasGroup> Background;
    platform::Ref<platform::CanvasGroup> Content;
    platform::Ref<platform::Image> Blackout;

    using PopupAnim::Show;
    void ShowImmediately() override;
    void Show() override;
    void Hide() override;
    void HideImmediately() override;

private:
    // Holds the running fade, so that the next call can kill it.
    platform::Sequence _sequence;
};

} // namespace qv
