/*
 * Passes a by-name call on to the menu animator, which is asked to hide the splash screen; without
 * an animator nothing happens.
 */
#include "menu/navigation/SplashScreenEvents.h"

#include "menu/navigation/MenuAnimator.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

void SplashScreenEvents::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("HideSplashScreen", &SplashScreenEvents::HideSplashScreen);
}

void SplashScreenEvents::HideSplashScreen() {
    if (MenuAnimator)
        MenuAnimator->HideSplashScreen();
}

} // namespace qv
