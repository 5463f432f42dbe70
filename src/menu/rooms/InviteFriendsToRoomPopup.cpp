/*
 * Lists the friends who can be invited to a room and sends an invitation when a row's button is
 * pressed. `OnShow` hides the old rows and requests the friends; the reply is filtered, sorted and
 * written into rows that are reused from one list to the next. A row sends its own request and
 * reports success through a callback, so the popup can remember the friend in `_invitedPlayers`
 * and later show the row without its button. `_index` marks the end of the rows in use.
 */
#include "menu/rooms/InviteFriendsToRoomPopup.h"

#include "backend/http/HttpWrapper.h"
#include "core/images/ImagesLoaderManager.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/profile/UserRating.h"
#include "menu/rooms/RoomPopupArgs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/text/Localization.h"

#include <algorithm>

namespace qv {

using namespace platform;

void InviteFriendsToRoomItem::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Invite", &InviteFriendsToRoomItem::Invite);
}

// Gives a localization key, which `UpdateUI` translates. Both room types read as in game, and a
// word that is not listed, an empty one included, reads as offline.
std::string InviteFriendsToRoomItem::StatusTerm(const std::string& onlineStatus) {
    if (onlineStatus == "lobby")
        return "Friends/TabFriends/StatusOnline";
    if (onlineStatus == "roomtype_1" || onlineStatus == "roomtype_2")
        return "Friends/TabFriends/StatusInGame";
    if (onlineStatus == "none")
        return "Friends/TabFriends/StatusNone";
    return "Friends/TabFriends/StatusOffline";
}

void InviteFriendsToRoomItem::Init(std::shared_ptr<const InviteFriendsToRoomArgs> args,
                                   const Relationship& relationship, bool isInvited,
                                   std::function<void(const std::string&)> invitedCallback) {
    _args = std::move(args);
    _relationship = relationship;
    _isInvited = isInvited;
    _invitedCallback = std::move(invitedCallback);
    _isBusy = false;
    // Set in both directions, because a reused row may come with its button hidden for another
    // friend.
    if (InviteButton)
        InviteButton->SetActive(!isInvited);
    UpdateUI();
}

void InviteFriendsToRoomItem::UpdateUI() {
    if (!_relationship || !_relationship->Friend)
        return;
    const UserRating& friendRating = *_relationship->Friend;
    const std::string thumb = friendRating.AvatarThumb();
    if (!thumb.empty() && Avatar)
        if (ImagesLoaderManager* loader = ImagesLoaderManager::Instance())
            loader->LoadImg(thumb, Avatar.Get());
    if (UsernameLabel) {
        // Tags in a user name must show as plain characters and not act as formatting.
        UsernameLabel->RichText = false;
        UsernameLabel->SetText(friendRating.Username());
    }
    if (ChipsLabel)
        ChipsLabel->SetText(std::to_string(friendRating.Chips()));
    if (OnlineStatusLabel)
        OnlineStatusLabel->SetText(Translate(StatusTerm(friendRating.OnlineStatus)));
}

void InviteFriendsToRoomItem::Invite() {
    // Ignores a press while a request is running or before `Init` has given the room and the
    // friend.
    if (_isBusy || !_args || !_relationship)
        return;
    _isBusy = true;
    Managers::Instance()->Http()->CustomRoomInvite(
        _relationship->FriendId, _args->RoomId, _args->PassCode,
        [self = Ref<InviteFriendsToRoomItem>(this)](const HttpResponseResult& result) {
            if (!self)
                return;
            self->_isBusy = false;
            // After a failure the button stays and the busy flag is already cleared, so the user
            // can press again.
            if (!result.Success)
                return;
            self->_isInvited = true;
            if (self->_invitedCallback)
                self->_invitedCallback(self->FriendId());
            if (self->InviteButton)
                self->InviteButton->SetActive(false);
        });
}

void InviteFriendsToRoomPopup::OnShow(const PopupArgsPtr& args) {
    _args = std::dynamic_pointer_cast<const InviteFriendsToRoomArgs>(args);
    const std::string roomId = _args ? _args->RoomId : std::string();
    // Invitations are remembered for one room at a time: opening for room A, again for A and then
    // for B keeps the set the second time and clears it the third.
    if (roomId != _lastRoomId)
        _invitedPlayers.clear();
    _lastRoomId = roomId;
    // Hidden at once and not when the reply comes, so the last visit's friends do not show in the
    // meantime.
    for (const Ref<InviteFriendsToRoomItem>& item : _items)
        if (item)
            item->GetGameObject().SetActive(false);
    _index = 0;
    UpdateFriends();
}

void InviteFriendsToRoomPopup::UpdateFriends() {
    Managers::Instance()->Http()->FriendsList(
        [self = Ref<InviteFriendsToRoomPopup>(this)](const HttpResponseResult& result,
                                                     const std::optional<FriendsListDTO>& reply) {
            // After a failure the rows stay hidden, as `OnShow` left them.
            if (self && result.Success && reply)
                self->UpdateFriendsList(*reply);
        });
}

// Takes the next existing row and clones the template when they run out. With 3 live rows and 5
// friends, the first three calls reuse rows 0 to 2 and the other two add rows 3 and 4.
// `FriendTemplate` must be set, which the caller checks.
InviteFriendsToRoomItem& InviteFriendsToRoomPopup::NextRow() {
    if (_index < _items.size() && _items[_index])
        return *_items[_index++];
    GameObject& row = FriendTemplate->GetGameObject().Clone(ListRoot ? &ListRoot->GetGameObject() : nullptr);
    row.GetTransform().SetLocalScale({1, 1, 1});
    auto* item = row.GetComponent<InviteFriendsToRoomItem>();
    _items.push_back(item);
    ++_index;
    return *item;
}

void InviteFriendsToRoomPopup::UpdateFriendsList(const FriendsListDTO& reply) {
    const std::string own = Managers::Instance()->Preferences()->GetUserRating().Id;
    std::vector<Relationship> friends;
    for (const Relationship& relationship : reply.FriendRels()) {
        // Entries without a friend record must go here, since the sort below reads
        // `Friend->Rating` without a test.
        if (!relationship.Friend || !relationship.Friend->IsInviteGameAllowed)
            continue;
        // Leaves out the user and the players already in the room.
        if (relationship.FriendId == own ||
            (_args && std::ranges::find(_args->Players, relationship.FriendId) != _args->Players.end()))
            continue;
        friends.push_back(relationship);
    }
    // Highest rating first. The sort is stable, so ratings of 900, 1200 and 900 become 1200 and
    // then the two 900s in the order they came in.
    std::ranges::stable_sort(friends, std::greater<>{},
                             [](const Relationship& relationship) { return relationship.Friend->Rating; });
    _index = 0;
    if (FriendTemplate)
        for (const Relationship& relationship : friends) {
            InviteFriendsToRoomItem& row = NextRow();
            row.GetGameObject().SetActive(true);
            // The callback tests its `Ref` to the popup, because a row's reply may come after the
            // popup is gone.
            row.Init(_args, relationship, _invitedPlayers.contains(relationship.FriendId),
                     [self = Ref<InviteFriendsToRoomPopup>(this)](const std::string& id) {
                         if (self)
                             self->Invited(id);
                     });
        }
    // Hides the rows left over from a longer list: with 3 friends and 5 rows, `_index` is 3 and
    // rows 3 and 4 go. They are kept for later reuse.
    for (std::size_t i = _index; i < _items.size(); ++i)
        if (_items[i])
            _items[i]->GetGameObject().SetActive(false);
}

void InviteFriendsToRoomPopup::Invited(const std::string& playerId) {
    _invitedPlayers.insert(playerId);
}

// Gives the active rows in list order, as pointers that do not own them.
std::vector<InviteFriendsToRoomItem*> InviteFriendsToRoomPopup::ShownRows() const {
    std::vector<InviteFriendsToRoomItem*> rows;
    for (std::size_t i = 0; i < _index && i < _items.size(); ++i)
        if (_items[i] && _items[i]->GetGameObject().ActiveSelf())
            rows.push_back(_items[i].Get());
    return rows;
}

} // namespace qv
