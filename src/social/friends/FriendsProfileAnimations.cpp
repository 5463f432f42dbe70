/*
 * Moves one row rect from a tapped row's position to the top and back, swapping the list's objects
 * for the card's around the move. Show stores the starting height that Hide returns to, so Hide
 * relies on an earlier Show.
 */
#include "social/friends/FriendsProfileAnimations.h"

#include "menu/tops/TopRowParts.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;
using TopRowParts::SetActive;

void FriendsProfileAnimations::Show(const RectTransform& startRect) {
    _sequence.Kill();
    if (!FriendRowRect)
        return;
    FriendRowRect->GetGameObject().SetActive(true);
    Vector3 start = startRect.Position();
    // Raises the start by half of maxHeight, 57 with the default of 114.
    start.y += maxHeight / 2;
    FriendRowRect->SetPosition(start);
    // Read after SetPosition, because the tweens work on the anchored coordinate that results from
    // it.
    _startAPosY = FriendRowRect->AnchoredPosition.y;
    for (const auto& part : {FriendsListGO, TabsGO, CloseButtonGO, ProfileContentGO})
        SetActive(part, false);
    SetActive(BackButtonGO, true);
    _sequence = Sequence::Create(this).Insert(
        0, tween::AnchoredPositionY(FriendRowRect, 0, Seconds).SetEase(Ease::InOutCubic));
    if (TabsGradient)
        _sequence.Insert(Seconds, tween::Fade(Ref<Visual>(TabsGradient.Get()), 0, Seconds).SetEase(Ease::Linear));
    // The content appears when the move ends, at about 0.17 s, just as the gradient starts to
    // fade; the whole sequence takes about 0.33 s.
    _sequence.InsertCallback(Seconds, [this] { SetActive(ProfileContentGO, true); });
}

void FriendsProfileAnimations::Hide() {
    _sequence.Kill();
    SetActive(BackButtonGO, false);
    SetActive(ProfileContentGO, false);
    _sequence = Sequence::Create(this);
    if (FriendRowRect)
        _sequence.Insert(0, tween::AnchoredPositionY(FriendRowRect, _startAPosY, Seconds).SetEase(Ease::InOutCubic));
    if (TabsGradient)
        _sequence.Insert(0, tween::Fade(Ref<Visual>(TabsGradient.Get()), 0.5f, Seconds).SetEase(Ease::Linear));
    _sequence.AppendInterval(0).OnComplete([this] {
        if (FriendRowRect)
            FriendRowRect->GetGameObject().SetActive(false);
        for (const auto& part : {FriendsListGO, TabsGO, CloseButtonGO})
            SetActive(part, true);
    });
}

} // namespace qv
