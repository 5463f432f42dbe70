/*
 * Declares the invitations tab, whose redraw methods can be called at any time to bring the view
 * in line with the friends data. The owner supplies `MakeRow` and `ListRoot`, from which the tab
 * grows its pool of rows.
 */
#pragma once

#include "core/popups/PopupArgs.h"
#include "core/selection/tabs/Tab.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"

#include <functional>
#include <vector>

namespace qv {

class InviteItemView;

// Invitations: a button that shares a fresh invitation link, and the rewards of the users invited.
class FriendInvitesTab : public Tab {
public:
    platform::Ref<platform::GameObject> ContentOffline, ContentLoggedIn, ContentFrendsFeatureEnabled,
        ContentFrendsFeatureDisabled, ContentNoFriends, ContentEmptyHistory, ContentHasHistory;
    platform::Ref<platform::RectTransform> ListRoot;
    // Called only when the pool has no row left for an item; the tab keeps a `Ref` to the result
    // and reuses it.
    std::function<InviteItemView&(platform::RectTransform& root)> MakeRow;
    platform::Ref<platform::Text> FriendsCountLabel;
    platform::Ref<platform::GameObject> MarkerContainer;
    platform::Ref<platform::Text> MarkerCountLabel;

    void PopupShow(const PopupArgsPtr& args);
    void PopupHide();
    void TabOpened() override { UpdateAll(); }
    void TabClosed() override {}

    void UpdateAll();
    void UpdateContent();
    void UpdateInvitesHistory();
    void UpdateFriendsCounter();
    void UpdateMarkerValue();
    void OnChipsChanged() { _isUpdateProfileRequared = true; }
    void TryToCreateInvite();
    void CreateInvite();

    const std::vector<platform::Ref<InviteItemView>>& Items() const { return _items; }
    int UsedRows() const { return _index; }
    bool IsBusy() const { return _isBusy; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    // Grows and never shrinks; rows from `_index` on are hidden after a full redraw.
    std::vector<platform::Ref<InviteItemView>> _items;
    int _index = 0;
    // Set by a history row's callback, cleared in `PopupHide`.
    bool _isUpdateProfileRequared = false;
    bool _isBusy = false;
};

} // namespace qv
