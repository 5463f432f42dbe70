#pragma once

#include "platform/base/Object.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/layout/LayoutElement.h"

namespace qv {

// Opens and closes a toast by its layout element's minimum height.
class NotificationItemAnimation : public platform::Component {
public:
    static constexpr float OpenHeight = 128;
    static constexpr float Duration = 0.4f;

    platform::Ref<platform::LayoutElement> MainRect;

    void PlayShow();
    // Destroys the toast's object once closed.
    void PlayHide();
    void KillAnimations();

protected:
    void OnDisable() override;

private:
    platform::Transient<platform::Tween> _sequence;
};

} // namespace qv
