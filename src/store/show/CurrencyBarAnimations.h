#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace qv {

// Slides the currency bar in from above and out again.
class CurrencyBarAnimations : public platform::Component {
public:
    static constexpr float Duration = 0.15f;
    static constexpr float HiddenY = 48;

    platform::Ref<platform::RectTransform> ContainerRect;

    void Show();
    void Hide();
    void HideImmediately();

private:
    void Kill();

    platform::Transient<platform::Tween> _sequence;
};

} // namespace qv
