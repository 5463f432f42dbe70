#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Marks the two eat-game popups.
class PopupEatGame : public platform::Component {};

} // namespace qv
