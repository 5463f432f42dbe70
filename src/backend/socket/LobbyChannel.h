#pragma once

#include "backend/records/NotificationData.h"
#include "core/records/json/JsonNode.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace qv {

// The topic "lobby": the user's notifications and two change signals, joined on every opening of the socket.
class LobbyChannel : public platform::Component {
public:
    static inline platform::Ref<LobbyChannel> Instance;

    // Outlive the component; listeners remove themselves.
    struct Events {
        platform::Event<const NotificationData&> OnInviteToFreeGameReceived;
        platform::Event<const NotificationData&> OnValuableGiftReceived;
        platform::Event<const NotificationData&> OnFriendInviteAccepted;
        platform::Event<const NotificationData&> OnFriendInviteReward;
        platform::Event<const NotificationData&> OnFriendsListChanged;
        platform::Event<const NotificationData&> OnFriendRewardsHistoryListChanged;
    };
    static Events& Lists();

    void Join();
    void Leave();
    void OnConnectionOpened();
    void OnReceivedMessage(const JsonNode& node);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace qv
