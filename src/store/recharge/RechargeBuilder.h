#pragma once

#include "platform/ui/Builders.h"

namespace qv {

class RechargeButton;

namespace RechargeBuilder {

// The free-chips button at `place` in `parent`; its chips fly under `flightsRoot`, by the scene's particle spawner
// (added when the scene has none), to `balance`, which counts up.
RechargeButton& Add(platform::ui::Parent parent, const platform::ui::Place& place, platform::RectTransform& flightsRoot,
                    platform::Text& balance);

// On the home screen of the menu that is loading, flying to the mini profile's chips.
RechargeButton* AddToMenu();

} // namespace RechargeBuilder
} // namespace qv
