#pragma once

#include "backend/records/Reward.h"
#include "core/popups/PopupArgs.h"

namespace qv {

// The reward that the popup `ObtainReward` offers.
struct ObtainRewardArgs : PopupArgs {
    explicit ObtainRewardArgs(qv::Reward reward) : Reward(std::move(reward)) {}
    qv::Reward Reward;
};

} // namespace qv
