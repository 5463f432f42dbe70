/*
 * Holds the widgets the scene assigns, the room details the owner hands in and the animation state
 * behind the busy flag. Room and players have separate setters, so a changed player list can be
 * passed on without repeating the passcode.
 */
#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

// The waiting room's invitation menu: share a link to the room, or pick friends from a list.
class RoomViewInviteOptions : public platform::Component {
public:
    // The list's collapsed size: ShowOptions grows it from here to EndSize, and HideOptions brings
    // it back.
    static constexpr platform::Vector2 StartSize{240, 80};
    static constexpr platform::Vector2 EndSize{432, 208};

    platform::Ref<platform::RectTransform> OptionsListRect;
    platform::Ref<platform::CanvasGroup> OptionsGroup;
    platform::Ref<platform::Image> Blackout;
    platform::Ref<platform::GameObject> FromListOnButton;
    platform::Ref<platform::GameObject> FromListOffButton;

    void SetRoomInfo(const std::string& roomId, const std::string& passCode);
    void SetPlayers(const std::vector<std::string>& players);
    void ShowOptions();
    void HideOptions();
    void ShareInviteLink();
    void ShowFriendsList();

    bool IsBusy() const { return _isBusy; }
    const std::optional<std::string>& RoomId() const { return _roomId; }

protected:
    void Start() override;
    void OnDisable() override;
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void UpdateFriendsButton();
    void ShareInviteLinkProcess();

    platform::AnimationCurve _defaultCurve;
    // Kept as a member so that the next opening or closing can kill it first.
    platform::Sequence _sequence;
    bool _isBusy = false;
    // Without a value there is no room to invite to.
    std::optional<std::string> _roomId;
    std::optional<std::string> _passcode;
    std::vector<std::string> _players;
};

} // namespace qv
