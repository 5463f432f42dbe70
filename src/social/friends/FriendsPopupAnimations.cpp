/*
 * Fades two canvas groups and a blackout image together, with _isOpened and one sequence shared by
 * the four methods. A method that changes the state kills the running sequence first, so that a
 * fade in and a fade out do not drive the same alpha at once.
 */
#include "social/friends/FriendsPopupAnimations.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

void FriendsPopupAnimations::ShowImmediately() {
    _isOpened = true;
    _sequence.Kill();
    if (Container)
        Container->SetActive(true);
    for (const Ref<CanvasGroup>& group : {Background, Content})
        if (group)
            group->SetAlpha(1);
    if (Blackout) {
        Blackout->GetGameObject().SetActive(true);
        Blackout->SetColor(Color::White());
    }
}

void FriendsPopupAnimations::Show() {
    // A second call while open must not restart the fade from 0. Hide clears the flag as it
    // starts, so Show can still interrupt a running hide.
    if (_isOpened)
        return;
    _isOpened = true;
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    if (Container)
        Container->SetActive(true);
    for (const Ref<CanvasGroup>& group : {Background, Content})
        if (group) {
            group->SetAlpha(0);
            _sequence.Insert(0, tween::Fade(group, 1, Seconds).SetEase(Ease::Linear));
        }
    if (Blackout) {
        Blackout->GetGameObject().SetActive(true);
        Blackout->SetColor(Color::White().WithAlpha(0));
        _sequence.Insert(0, tween::Fade(Ref<Visual>(Blackout.Get()), 1, Seconds).SetEase(Ease::Linear));
    }
}

void FriendsPopupAnimations::Hide() {
    _isOpened = false;
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    for (const Ref<CanvasGroup>& group : {Background, Content})
        if (group)
            _sequence.Insert(0, tween::Fade(group, 0, Seconds).SetEase(Ease::Linear));
    if (Blackout)
        _sequence.Insert(0, tween::Fade(Ref<Visual>(Blackout.Get()), 0, Seconds).SetEase(Ease::Linear));
    // The objects go off only once the fades are through; switching them off earlier would cut the
    // fades short.
    _sequence.AppendInterval(0).OnComplete([this] {
        if (Blackout)
            Blackout->GetGameObject().SetActive(false);
        if (Container)
            Container->SetActive(false);
    });
}

void FriendsPopupAnimations::HideImmediately() {
    _isOpened = false;
    _sequence.Kill();
    // The alpha of the groups is left alone here, as both show methods set it again.
    if (Container)
        Container->SetActive(false);
    if (Blackout) {
        Blackout->GetGameObject().SetActive(false);
        Blackout->SetColor(Color::White().WithAlpha(0));
    }
}

} // namespace qv
