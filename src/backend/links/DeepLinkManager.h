#pragma once

#include "backend/links/InviteFriendsData.h"
#include "backend/links/InviteGameData.h"
#include "core/managers/Manager.h"
#include "platform/base/Event.h"

#include <optional>
#include <string>

namespace qv {

// Invitation links: the one that launched the application and every one activated later. The newest of each kind is
// pending until a screen takes it.
class DeepLinkManager : public Manager {
public:
    DeepLinkManager() : Manager("DeepLink Manager Init") {}

    platform::Event<> OnInviteGameReceived;
    platform::Event<> OnInviteFriendsReceived;

    // The scheme that the desktop entry registers: "quorvane://HOST/invite?data=..." stands for the link of the
    // invitation base address with that host.
    static constexpr std::string_view AppScheme = "quorvane";

    // Only a link that begins with the invitation base address (or its form under `AppScheme`) and one of the two
    // invitation paths, and has a single "?", is read; others are ignored with a log line.
    void onDeepLinkActivated(const std::string& url);

    bool HasInviteGameData() const { return _inviteGameData.has_value(); }
    // No longer pending afterwards.
    std::optional<InviteGameData> GetInviteGameData();
    bool HasInviteFriendsData() const { return _inviteFriendsData.has_value(); }
    std::optional<InviteFriendsData> GetInviteFriendData();

    // A sample game invitation, through `onDeepLinkActivated`.
    void DebugLink();

private:
    void OnInit(const ManagerArgs&) override;

    std::optional<InviteGameData> _inviteGameData;
    std::optional<InviteFriendsData> _inviteFriendsData;
};

} // namespace qv
