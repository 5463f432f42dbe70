/*
 * Fades the blackout image between clear and half-transparent black. Both directions share one
 * tween, and each call kills the running one first, so that the end of an old hide cannot switch
 * off an image that has just been shown again.
 */
#include "core/popups/animations/BlackoutAnimator.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

namespace {

constexpr Color Dimmed = Color::Black().WithAlpha(0.5f);
constexpr float FadeSeconds = 0.2f;

} // namespace

void BlackoutAnimator::Show() {
    _isOpen = true;
    _fade.Kill();
    Blackout->GetGameObject().SetActive(true);
    // Starts from clear even when it interrupts a hide halfway.
    Blackout->SetColor(Color::Clear());
    _fade = tween::Tint(Blackout, Dimmed, FadeSeconds);
}

void BlackoutAnimator::Hide() {
    _isOpen = false;
    _fade.Kill();
    // The object stays active until the fade ends, or the fade would not be seen.
    _fade = tween::Tint(Blackout, Color::Clear(), FadeSeconds).SetOwner(this).OnComplete([this] {
        Blackout->GetGameObject().SetActive(false);
    });
}

} // namespace qv
