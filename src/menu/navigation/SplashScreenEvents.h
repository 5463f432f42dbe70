#pragma once

#include "platform/scene/Component.h"

namespace qv {

class MenuAnimator;

// On the splash screen: its animator's clip ends with the event that sends the splash away.
class SplashScreenEvents : public platform::Component {
public:
    platform::Ref<qv::MenuAnimator> MenuAnimator;

    void HideSplashScreen();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
};

} // namespace qv
