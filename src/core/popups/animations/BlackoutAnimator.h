#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace qv {

// Dims the screen behind the open popups.
class BlackoutAnimator : public platform::Component {
public:
    platform::Ref<platform::Image> Blackout;

    bool IsOpen() const { return _isOpen; }

    void Show();
    void Hide();

private:
    bool _isOpen = false;
    platform::Tween _fade;
};

} // namespace qv
