#pragma once

#include "core/popups/PopupController.h"

namespace qv::BoostersScreen {

inline constexpr int Slots = 3;
inline constexpr int Rows = 8;
inline constexpr const char* Atlas = "boosters";

// The boosters popup (15): a tab per slot over the rows of the list.
Popup& AddBoostersPopup(PopupController& controller);

// The popup of a copy that a slot cannot take (39).
Popup& AddBoostersBlockPopup(PopupController& controller);

// Both popups in the scene's controller.
void AddToMenu();

} // namespace qv::BoostersScreen
