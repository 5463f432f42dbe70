#pragma once

#include "core/popups/PopupController.h"

namespace qv::TopsPopup {

// The tops popup with its three tabs: all time, the month and the day.
Popup& Add(PopupController& controller);

} // namespace qv::TopsPopup
