/*
 * Moves the bar with a single tween: Show and Hide kill the running one first, so a reversal
 * starts from wherever the bar stands. The object is switched on before it slides in and switched
 * off after it has slid out, or at once by HideImmediately.
 */
#include "store/show/CurrencyBarAnimations.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace qv {

using namespace platform;

void CurrencyBarAnimations::Kill() {
    if (_sequence->IsActive())
        _sequence->Kill();
    _sequence = Tween();
}

void CurrencyBarAnimations::Show() {
    Kill();
    if (!ContainerRect)
        return;
    ContainerRect->GetGameObject().SetActive(true);
    _sequence = tween::AnchoredPositionY(ContainerRect, 0, Duration);
}

void CurrencyBarAnimations::Hide() {
    Kill();
    if (!ContainerRect)
        return;
    // The callback keeps its own reference and tests it, since the bar may be gone when the tween
    // ends.
    Ref<RectTransform> bar = ContainerRect;
    _sequence = tween::AnchoredPositionY(ContainerRect, HiddenY, Duration).OnComplete([bar] {
        if (bar)
            bar->GetGameObject().SetActive(false);
    });
}

void CurrencyBarAnimations::HideImmediately() {
    Kill();
    if (ContainerRect)
        ContainerRect->GetGameObject().SetActive(false);
}

} // namespace qv
