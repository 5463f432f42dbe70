#pragma once

#include "core/popups/PopupArgs.h"
#include "core/selection/tabs/Tab.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"

#include <functional>
#include <vector>

namespace qv {

class FriendItemChain;
class FriendItemOptions;
class FriendItemView;
class FriendRating;

// The friends list: the accepted friends and the user ranked by rating, the own row pinned over its slot.
class FriendsTab : public Tab {
public:
    platform::Ref<platform::GameObject> ContentOffline, ContentLoggedIn, ContentFrendsFeatureEnabled,
        ContentFrendsFeatureDisabled, ContentNoFriends;
    platform::Ref<platform::RectTransform> ListRoot;
    // Builds a new row under the list's root.
    std::function<FriendItemView&(platform::RectTransform& root)> MakeRow;
    platform::Ref<FriendItemView> MainPlayerItem;
    platform::Ref<FriendItemChain> MainPlayerChain;
    platform::Ref<FriendRating> FriendsProfile;
    platform::Ref<qv::FriendItemOptions> FriendItemOptions;
    platform::Ref<platform::Text> FriendsCountLabel;

    void PopupShow(const PopupArgsPtr& args);
    void PopupHide() {}
    void TabOpened() override { UpdateAll(); }
    void TabClosed() override {}

    void UpdateAll();
    void UpdateContent();
    void UpdateFriends();
    void UpdateFriendsCounter();

    // The rows of the pool, used or not.
    const std::vector<platform::Ref<FriendItemView>>& Items() const { return _items; }
    int UsedRows() const { return _index; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    void OpenCard(FriendItemView& row, bool gifts);
    void OpenOptions(FriendItemView& row, platform::RectTransform& rect);

    std::vector<platform::Ref<FriendItemView>> _items;
    int _index = 0;
};

} // namespace qv
