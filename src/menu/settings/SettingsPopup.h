#pragma once

#include "core/popups/PopupController.h"

namespace qv::SettingsPopup {

// The settings popup of the menu: the device rows, the switches the back end keeps and the profile block.
Popup& Add(PopupController& controller);

} // namespace qv::SettingsPopup
