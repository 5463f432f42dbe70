/*
 * Switches the container on and off without motion and fades only the image behind it. Open and
 * Close bring both objects to a known state and kill the running fade; Show and Hide then start a
 * new one, so they must call these first.
 */
#include "core/popups/animations/BlurPopupAnim2.h"

#include "core/popups/PopupSound.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

namespace {

constexpr float FadeInSeconds = 1.0f / 6;
constexpr float FadeOutSeconds = 1.0f / 12;

} // namespace

void BlurPopupAnim2::Show() {
    // Alpha 0 is the start of the fade; the immediate show passes 1 and needs no tween.
    Open(0);
    PlayPopupSound(OpenClip);
    _fade = tween::Fade(Blackout, 1, FadeInSeconds).SetEase(Ease::Linear);
}

void BlurPopupAnim2::Hide() {
    Close();
    PlayPopupSound(CloseClip);
    // The container is already off here. The image goes off only when its fade ends, and a show
    // before that kills the fade together with this callback.
    _fade = tween::Fade(Blackout, 0, FadeOutSeconds).SetEase(Ease::Linear).SetOwner(this).OnComplete([this] {
        Blackout->GetGameObject().SetActive(false);
    });
}

void BlurPopupAnim2::HideImmediately() {
    Close();
    // Close leaves the image on for the sake of the fade, so it is switched off here.
    Blackout->GetGameObject().SetActive(false);
}

void BlurPopupAnim2::Open(float blackoutAlpha) {
    _isOpened = true;
    _fade.Kill();
    Container->AnchoredPosition = {};
    Container->GetGameObject().SetActive(true);
    Blackout->GetGameObject().SetActive(true);
    Blackout->SetColor(Color::White().WithAlpha(blackoutAlpha));
}

void BlurPopupAnim2::Close() {
    _isOpened = false;
    _fade.Kill();
    Container->GetGameObject().SetActive(false);
}

} // namespace qv
