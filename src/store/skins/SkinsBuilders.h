#pragma once

#include "core/popups/PopupController.h"

namespace qv {

class SkinsSettingsPopup;

// The skins popup, laid out for a canvas of the reference size 1334 by 750.
namespace SkinsBuilders {

// The skins popup (71): tables as a list; decks, card backs and avatar frames as grids of two; the frame preview.
SkinsSettingsPopup& AddSkinsPopup(PopupController& controller);

// Adds the skins popup to the menu's controller, a currency bar when the scene has none, and the frame pictures to
// the scene's frame painter.
void InstallInMenu();

} // namespace SkinsBuilders
} // namespace qv
