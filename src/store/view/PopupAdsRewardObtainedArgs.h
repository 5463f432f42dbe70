#pragma once

#include "core/popups/PopupArgs.h"

namespace qv {

struct PopupAdsRewardObtainedArgs : PopupArgs {
    int Amount = 0; // The chips won.

    explicit PopupAdsRewardObtainedArgs(int amount) : Amount(amount) {}
};

} // namespace qv
