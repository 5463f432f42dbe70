#pragma once

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/LayoutElement.h"

namespace qv::platform::tween {

// Of an image, a text or a sprite. `Tint` changes all four channels, `Fade` only the alpha.
Tween Tint(Ref<Visual> target, Color to, float duration);
Tween Fade(Ref<Visual> target, float to, float duration);

Tween Fade(Ref<CanvasGroup> target, float to, float duration);
Tween FillAmount(Ref<Image> target, float to, float duration);
Tween MinSize(Ref<LayoutElement> target, Vector2 to, float duration);

} // namespace qv::platform::tween
