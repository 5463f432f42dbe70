/*
 * Zooms a card in while its blackout fades in, and fades both out before switching them off. Each
 * entry point kills the shared sequence first, so the latest call wins. The owner's object is
 * switched on by the shows but is not switched off here.
 */
#include "core/popups/animations/ZoomCard.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

namespace {

constexpr float StartScale = 0.8f;

} // namespace

void ZoomCard::ZoomIn(Component& owner, Color blackoutColor, Ease ease) {
    // Kills the old motion and activates the objects in their final pose; the next line puts them
    // back to the start, so the order matters.
    Appear(owner, blackoutColor);
    // The card grows from 0.8 to 1 as its alpha goes from 0 to 1.
    SetPose(0, StartScale, blackoutColor.WithAlpha(0));
    _sequence = Sequence::Create(&owner)
                    .Insert(0, tween::Fade(ContentGroup, 1, _duration).SetEase(ease))
                    .Insert(0, tween::Scale(ContentRect, 1, _duration).SetEase(ease));
    if (Blackout)
        _sequence.Insert(0, tween::Fade(Blackout, _alpha, _duration).SetEase(ease));
}

void ZoomCard::Appear(Component& owner, Color blackoutColor) {
    _sequence.Kill();
    owner.GetGameObject().SetActive(true);
    Switch(true);
    SetPose(1, 1, blackoutColor.WithAlpha(_alpha));
}

void ZoomCard::FadeOut(Component& owner) {
    FadeOut(owner, _delayHide, _durationHide, Ease::InOutCubic);
}

void ZoomCard::FadeOut(Component& owner, float blackoutDelay, float blackoutDuration, Ease blackoutEase) {
    _sequence.Kill();
    // Starts from the current alpha, so a hide during a zoom does not jump. With a delay of 0.2 s
    // and a duration of 0.1 s the card is gone at 0.3 s.
    _sequence = Sequence::Create(&owner).Insert(_delayHide,
                                                tween::Fade(ContentGroup, 0, _durationHide).SetEase(Ease::InOutCubic));
    if (Blackout)
        _sequence.Insert(blackoutDelay, tween::Fade(Blackout, 0, blackoutDuration).SetEase(blackoutEase));
    // Runs when the longer of the two fades is over, so neither is cut short.
    _sequence.OnComplete([this] { Switch(false); });
}

void ZoomCard::Disappear() {
    _sequence.Kill();
    Switch(false);
}

void ZoomCard::SetPose(float contentAlpha, float scale, Color blackout) {
    ContentGroup->SetAlpha(contentAlpha);
    ContentRect->SetLocalScale(Vector3::All(scale));
    if (Blackout)
        Blackout->SetColor(blackout);
}

void ZoomCard::Switch(bool on) {
    ContentRect->GetGameObject().SetActive(on);
    if (Blackout)
        Blackout->GetGameObject().SetActive(on);
}

} // namespace qv
