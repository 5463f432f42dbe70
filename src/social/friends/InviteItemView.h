/*
 * Declares a row that keeps its own copy of a history item, draws itself from it, and allows one
 * reward claim at a time.
 */
#pragma once

#include "backend/records/FriendRewardsHistoryList.h"
#include "core/images/SpriteNormalizer.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <functional>
#include <optional>

namespace qv {

// One invited user: waiting for their games, a reward to claim, or the reward claimed.
class InviteItemView : public platform::Component {
public:
    platform::Ref<SpriteNormalizer> Avatar;
    platform::Ref<platform::Text> UsernameLabel, MessageLabel, RewardValueLbl;
    platform::Ref<platform::GameObject> GetRewardBtnGO, BonusObtainedGO, BonusPendingGO;

    void InitAsInviteHistory(const FriendRewardHistoryItem& item, std::function<void()> onChipsChanged);
    void ObtainReward();

    const std::optional<FriendRewardHistoryItem>& Item() const { return _item; }
    bool IsBusy() const { return _isBusy; }

private:
    void UpdateUI();

    std::function<void()> _onChipsChanged;
    // Empty until InitAsInviteHistory; drawing and claiming do nothing before that.
    std::optional<FriendRewardHistoryItem> _item;
    // True from sending a claim until its answer, whether that succeeds or fails.
    bool _isBusy = false;
};

} // namespace qv
