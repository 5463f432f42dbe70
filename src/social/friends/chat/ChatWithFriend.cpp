/*
 * Shows the valuable gifts exchanged with one friend and a marker with the number still waiting.
 * SetState stores the relationship, which every later step reads, then draws the marker and asks
 * the back end for the history. While the tab is enabled, the friends manager's count event
 * refreshes the stored relationship and the marker, but not the history.
 */
#include "social/friends/chat/ChatWithFriend.h"

#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/text/Localization.h"
#include "platform/ui/text/RichText.h"
#include "social/FriendsManager.h"

namespace qv {

using namespace platform;

void ChatWithFriend::OnEnable() {
    if (FriendsManager* friends = Managers::Instance()->GetFriendsManager()) {
        // Unsubscribing first keeps a single subscription even if one was already there.
        friends->OnEventsCountChanged.Unsubscribe(this);
        friends->OnEventsCountChanged.Subscribe(this, &ChatWithFriend::UpdateRel);
    }
}

void ChatWithFriend::OnDisable() {
    // The managers may no longer exist when the tab is disabled; then there is nothing to
    // unsubscribe from.
    if (Managers* managers = Managers::Existing())
        if (FriendsManager* friends = managers->GetFriendsManager())
            friends->OnEventsCountChanged.Unsubscribe(this);
}

// The relationship must be stored first, since the marker and the request read it. Old rows are
// hidden before the request goes out, so another friend's gifts are not on show while the answer
// is awaited.
void ChatWithFriend::SetState(const Relationship& rel) {
    _relationship = rel;
    if (FriendNameLabel)
        FriendNameLabel->SetText(Translate("Friends/TabFriends/Chat/SendGift",
                                           EscapeRichText(rel.Friend ? rel.Friend->Username() : "")));
    SetMarkerValue();
    HideListItems();
    UpdateMessages();
}

void ChatWithFriend::SetMarkerValue() {
    if (!_relationship)
        return;
    // The count label is written only when the marker shows; at 0 the marker is hidden and the
    // label keeps its old text.
    const bool shown = FriendsFeatureOn() && _relationship->GiftCounter > 0;
    if (MarkerContainer)
        MarkerContainer->SetActive(shown);
    if (shown && MarkerCountLabel)
        MarkerCountLabel->SetText(std::to_string(_relationship->GiftCounter));
}

void ChatWithFriend::UpdateMessages() {
    if (!_relationship)
        return;
    const Ref<ChatWithFriend> self(this);
    // Copied so that the answer can be compared with whichever friend is shown by then.
    const std::string id = _relationship->RelationshipId;
    Managers::Instance()->Http()->FriendsGetMsgs(
        id, [self, id](const HttpResponseResult&, const std::optional<PrivateChatMessages>& messages) {
            // A late answer about another friend does not draw into this one's history.
            if (!messages || !self || !self->_relationship || self->_relationship->RelationshipId != id ||
                !self->ChatWithFriendList)
                return;
            self->ChatWithFriendList->SetData(*messages, *self->_relationship);
        });
}

void ChatWithFriend::UpdateRel() {
    if (!_relationship)
        return;
    FriendsManager* friends = Managers::Instance()->GetFriendsManager();
    // A relationship the manager does not find leaves the stored copy and marker unchanged.
    if (const Relationship* fresh = friends ? friends->GetRel(_relationship->RelationshipId) : nullptr) {
        _relationship = *fresh;
        SetMarkerValue();
    }
}

void ChatWithFriend::HideListItems() {
    if (ChatWithFriendList)
        ChatWithFriendList->HideListItems();
}

} // namespace qv
