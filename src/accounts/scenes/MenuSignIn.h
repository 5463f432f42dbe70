#pragma once

#include "core/popups/PopupController.h"
#include "platform/ui/Builders.h"

namespace qv {

class HandleFacebook;
class HandleGoogle;
class HandleVKontakte;
class WelcomeSettings;

namespace accounts {

// What the sign-in brings to the main menu.
struct MenuSignIn {
    HandleFacebook& Facebook;
    HandleGoogle& Google;
    HandleVKontakte& VK;
    WelcomeSettings& Welcome;
};

// The link buttons (Facebook, Google, VK) under `linkButtonsParent`, which wait behind `blockScreen`, and the
// welcome popup of a new account in `popups`.
MenuSignIn InstallMenuSignIn(platform::Canvas& canvas, PopupController& popups, platform::GameObject& blockScreen,
                             platform::Transform& linkButtonsParent);

} // namespace accounts
} // namespace qv
