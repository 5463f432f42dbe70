/*
 * Declares a popup that offers friends for a free room, and the row component it lists them with.
 * The popup keeps the room's arguments, its row objects and the set of invited ids; a row gets
 * those arguments through Init together with one relationship, an invited flag and a callback that
 * takes an id string. The popup's Invited takes the same kind of string.
 */
#pragma once

#include "backend/records/FriendsListDTO.h"
#include "core/popups/PopupArgs.h"
#include "core/records/profile/Relationship.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qv {

class SpriteNormalizer;
struct InviteFriendsToRoomArgs;

// One friend in the room's invitation list, with the button that invites them.
class InviteFriendsToRoomItem : public platform::Component {
public:
    platform::Ref<SpriteNormalizer> Avatar;
    platform::Ref<platform::Text> UsernameLabel;
    platform::Ref<platform::Text> ChipsLabel;
    platform::Ref<platform::Text> OnlineStatusLabel;
    platform::Ref<platform::GameObject> InviteButton;

    void Init(std::shared_ptr<const InviteFriendsToRoomArgs> args, const Relationship& relationship, bool isInvited,
              std::function<void(const std::string&)> invitedCallback);
    void Invite();

    // The term of a friend's online status.
    static std::string StatusTerm(const std::string& onlineStatus);

    // Returns a reference, so a row without a relationship answers with the member `_none`; a
    // temporary string would dangle as soon as the call ended.
    const std::string& FriendId() const { return _relationship ? _relationship->FriendId : _none; }
    bool IsInvited() const { return _isInvited; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void UpdateUI();

    // Shared and const: a row that holds the arguments keeps them alive and cannot alter what the
    // popup sees.
    std::shared_ptr<const InviteFriendsToRoomArgs> _args;
    // Optional, so a row can exist before it stands for a friend.
    std::optional<Relationship> _relationship;
    std::function<void(const std::string&)> _invitedCallback;
    bool _isInvited = false;
    bool _isBusy = false;
    std::string _none;
};

// The friends who may be invited into the open room, best rated first.
class InviteFriendsToRoomPopup : public platform::Component {
public:
    platform::Ref<platform::Transform> ListRoot;
    platform::Ref<InviteFriendsToRoomItem> FriendTemplate;

    void OnShow(const PopupArgsPtr& args);
    void UpdateFriends();
    void UpdateFriendsList(const FriendsListDTO& reply);
    void Invited(const std::string& playerId);

    // The rows in use, in order.
    std::vector<InviteFriendsToRoomItem*> ShownRows() const;

private:
    InviteFriendsToRoomItem& NextRow();

    std::vector<platform::Ref<InviteFriendsToRoomItem>> _items;
    std::size_t _index = 0;
    std::shared_ptr<const InviteFriendsToRoomArgs> _args;
    std::string _lastRoomId;
    // A set, so adding the same id twice still leaves one entry.
    std::set<std::string> _invitedPlayers;
};

} // namespace qv
