/*
 * Opens a menu over a friend's row and removes that friend through the back end. `Show` must come
 * before `RemoveFriend`, as it stores the row and the callback.
 */
#include "social/friends/FriendItemOptions.h"

#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "platform/scene/GameObject.h"
#include "social/friends/FriendItemView.h"

namespace qv {

using namespace platform;

namespace {

// At `offset` from the row, then under `container` in the same place on screen.
void PlaceAt(const Ref<RectTransform>& rect, RectTransform& row, GameObject& container, Vector2 offset) {
    if (!rect)
        return;
    rect->GetGameObject().SetParent(&row.GetGameObject(), false);
    rect->AnchoredPosition = offset;
    rect->GetGameObject().SetParent(&container, true);
}

} // namespace

void FriendItemOptions::Show(RectTransform& sourceRect, FriendItemView& row,
                             std::function<void(FriendItemView&)> onRemoved) {
    _row = row;
    _onRemoved = std::move(onRemoved);
    if (!Container)
        return;
    Container->SetActive(true);
    PlaceAt(TopBlackRect, sourceRect, *Container, {});
    PlaceAt(BotBlackRect, sourceRect, *Container, {});
    PlaceAt(ButtonsRect, sourceRect, *Container, {-54, -40});
    // Last among its siblings, so the buttons are drawn over the two black rects.
    if (ButtonsRect)
        ButtonsRect->GetGameObject().SetAsLastSibling();
}

void FriendItemOptions::RemoveFriend() {
    // Does nothing during a pending request, or without a row and its relationship.
    if (_isBusy || !_row || !_row->Relationship())
        return;
    _isBusy = true;
    // The row is captured, so the reply concerns the one asked about even if `Show` has since
    // stored another. On failure the menu stays open and can be used again.
    Managers::Instance()->Http()->FriendsDecline(
        _row->Relationship()->RelationshipId,
        [self = Ref<FriendItemOptions>(this), row = _row](const HttpResponseResult& result) {
            if (!self)
                return;
            self->_isBusy = false;
            if (!result.Success)
                return;
            if (row && self->_onRemoved)
                self->_onRemoved(*row);
            self->Hide();
        });
}

void FriendItemOptions::Hide() {
    if (Container)
        Container->SetActive(false);
}

} // namespace qv
