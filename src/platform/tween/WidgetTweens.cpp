/*
 * Binds the property tween to widget getters and setters, so that the setters' own rules hold at
 * each step, and the field tween to the minimum size.
 */
#include "platform/tween/WidgetTweens.h"

namespace qv::platform::tween {

Tween Tint(Ref<Visual> target, Color to, float duration) {
    return Property(target, &Visual::GetColor, &Visual::SetColor, to, duration);
}

Tween Fade(Ref<Visual> target, float to, float duration) {
    return Property(target, &Visual::Alpha, &Visual::SetAlpha, to, duration);
}

// SetAlpha clamps each step, so a fade from 0 to 2 is opaque from eased progress 0.5 on.
Tween Fade(Ref<CanvasGroup> target, float to, float duration) {
    return Property(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

Tween FillAmount(Ref<Image> target, float to, float duration) {
    return Property(target, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

Tween MinSize(Ref<LayoutElement> target, Vector2 to, float duration) {
    return Field(target, &LayoutElement::MinSize, to, duration);
}

} // namespace qv::platform::tween
