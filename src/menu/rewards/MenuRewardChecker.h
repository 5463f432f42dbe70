/*
 * Declares a component that checks for rewards on timers, along with its delays and its place in
 * the fetched list.
 */
#pragma once

#include "backend/records/NotificationData.h"
#include "backend/records/RewardsListDTO.h"
#include "core/records/HttpResponseResult.h"
#include "platform/scene/Component.h"

#include <optional>

namespace qv {

// Fetches the rewards the user may claim and offers the Facebook sign-in ones one at a time.
class MenuRewardChecker : public platform::Component {
public:
    // These delays are in seconds and go to `Invoke`.
    static constexpr float StartDelay = 1.5f;
    static constexpr float SignedOutDelay = 2;
    static constexpr float LinkedDelay = 5;
    static constexpr float FriendsDelay = 0.5f;
    static constexpr float NextDelay = 3;

    void CheckRewards();
    void CheckNextReward();
    // Called by the reward popup as it hides, to resume the walk after `NextDelay`.
    void InvokeCheckNextReward();
    void OnAppendResult(const HttpResponseResult& result);
    void OnFriendsListChanged(const NotificationData& data);

    // Empty until a first successful reply.
    const std::optional<RewardsListDTO>& List() const { return _list; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<RewardsListDTO> _list;
    // Index of the next entry to look at; it equals the list's size once the walk is over.
    std::size_t _position = 0;
};

} // namespace qv
