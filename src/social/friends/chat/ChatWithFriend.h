#pragma once

#include "core/selection/tabs/Tab.h"
#include "social/friends/chat/ChatWithFriendList.h"

#include <optional>

namespace qv {

// The friend card's tab of valuable gifts between the user and the friend, with the count of those that wait.
class ChatWithFriend : public Tab {
public:
    platform::Ref<platform::Text> FriendNameLabel;
    platform::Ref<qv::ChatWithFriendList> ChatWithFriendList;
    platform::Ref<platform::GameObject> MarkerContainer;
    platform::Ref<platform::Text> MarkerCountLabel;

    void SetState(const Relationship& rel);
    void SetMarkerValue();
    void UpdateMessages();
    void UpdateRel();
    void HideListItems();

    const std::optional<Relationship>& Rel() const { return _relationship; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Relationship> _relationship;
};

} // namespace qv
