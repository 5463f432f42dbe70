#pragma once

#include "platform/ui/Builders.h"

namespace qv {

class PopupController;

namespace RewardsScene {

// The rewards checker, the reward popup (63), the invitation-reward information popup (66) and the mini wallet.
void Install(platform::Canvas& canvas, PopupController& popups);

} // namespace RewardsScene
} // namespace qv
