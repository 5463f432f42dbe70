#pragma once

#include "platform/ui/builders/Graphics.h"

namespace qv {

class HallOfFameScreen;

namespace HallOfFameBuilder {

// The screen's header (league mark, division switcher, rating slider) and its list with the row template.
HallOfFameScreen& Build(platform::ui::Parent screen);

} // namespace HallOfFameBuilder

} // namespace qv
