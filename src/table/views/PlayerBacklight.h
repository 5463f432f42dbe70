#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace qv {

// The glow of a seat on the move; where the setting allows, the avatar also grows.
class PlayerBacklight : public platform::Component {
public:
    platform::Ref<platform::Image> Backlight;
    platform::Ref<platform::GameObject> BacklightGO;
    platform::Ref<platform::RectTransform> AvatarRect;
    float BaseScale = 1;
    float MaxScale = 1;
    void Init();
    void Show();
    void Hide();
    void SetDefaultState();

    bool ScaleEnabled() const { return *_scaleEnabled; }

private:
    platform::Transient<bool> _scaleEnabled;
    platform::Transient<platform::Sequence> _sequence;
};

} // namespace qv
