#pragma once

#include "backend/links/InviteFriendsData.h"
#include "backend/links/InviteGameData.h"
#include "core/records/HttpResponseResult.h"
#include "platform/base/Object.h"
#include "platform/scene/Component.h"

#include <optional>

namespace qv {

class MenuAnimator;

namespace platform {
class GameObject;
}

// Acts in the menu on the pending invitation links: a game invitation opens the invited room's waiting screen, a
// friend invitation is accepted and opens the friends popup.
class MainMenuProcessDeepLink : public platform::Component {
public:
    static constexpr float CheckDelay = 1;

    platform::Ref<qv::MenuAnimator> MenuAnimator;
    platform::Ref<platform::GameObject> BlockUI;

    void CheckInvite();
    void CheckInviteInvoke();
    void Subscribe();
    void Unsubscribe();
    void OnConnectionOpened();
    void OnUserPassedAuthorization(const HttpResponseResult& result);
    void ProcessGameInvite(const std::optional<InviteGameData>& invite);
    void ProcessFriendInvite(const std::optional<InviteFriendsData>& invite);

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;
    void OnDestroy() override;
};

// The same at the table: a game invitation leaves the game for the menu, a friend invitation is accepted and the
// game goes on.
class GamePlayProcessDeepLink : public platform::Component {
public:
    static constexpr float CheckDelay = 1;

    platform::Ref<platform::GameObject> BlockUI;

    void CheckInvite();
    void CheckInviteInvoke();
    void Subscribe();
    void Unsubscribe();
    void OnConnectionOpened();
    void ProcessGameInvite();
    void ProcessFriendInvite();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace qv
