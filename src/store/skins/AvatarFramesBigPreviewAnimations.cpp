#include "store/skins/AvatarFramesBigPreviewAnimations.h"

#include "core/popups/animations/FromCellPopupAnim.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

namespace {

void SwitchOn(const Ref<CanvasGroup>& group, float alpha) {
    if (!group)
        return;
    group->GetGameObject().SetActive(true);
    group->SetAlpha(alpha);
}

void SwitchOff(const Ref<CanvasGroup>& group) {
    if (group)
        group->GetGameObject().SetActive(false);
}

} // namespace

void AvatarFramesBigPreviewAnimations::Show(const RectTransform& sourceRect) {
    // An earlier run is stopped first, or its fades would go on changing the same groups.
    _sequence.Kill();
    SwitchOn(Blackout, 0);
    SwitchOn(ContainerGroup, 0);
    SwitchOn(FakeBackgroundGroup, 0);
    _sequence = Sequence::Create(this);
    if (Blackout)
        _sequence.Insert(0, tween::Fade(Blackout, 1, BlackoutSeconds).SetEase(EaseType));
    if (FakeBackgroundGroup)
        _sequence.Insert(0, tween::Fade(FakeBackgroundGroup, 1, FakeFadeSeconds).SetEase(Ease::Linear));
    if (FakeBackgroundRect) {
        RectTransform& fake = *FakeBackgroundRect;
        // Anchors come first, since anchored position and size delta are measured against them.
        fake.AnchorMin = sourceRect.AnchorMin;
        fake.AnchorMax = sourceRect.AnchorMax;
        fake.SetPosition(FromCellPopupAnim::PositionOver(sourceRect, fake));
        fake.SetSize(sourceRect.Size());
        if (DestinationRect) {
            const RectTransform& to = *DestinationRect;
            // All four properties share start, length and ease, so the rect stays consistent while
            // its anchors move.
            _sequence.Insert(_shift, tween::AnchorMin(FakeBackgroundRect, to.AnchorMin, GrowSeconds).SetEase(EaseType))
                .Insert(_shift, tween::AnchorMax(FakeBackgroundRect, to.AnchorMax, GrowSeconds).SetEase(EaseType))
                .Insert(_shift,
                        tween::AnchoredPosition(FakeBackgroundRect, to.AnchoredPosition, GrowSeconds).SetEase(EaseType))
                .Insert(_shift, tween::SizeDelta(FakeBackgroundRect, to.SizeDelta, GrowSeconds).SetEase(EaseType));
        }
    }
    // By default the content appears at 0.1 + 0.3 + 0 = 0.4, just as the growth ends.
    const float reveal = _shift + GrowSeconds + _shift2;
    if (ContainerGroup)
        _sequence.Insert(reveal, tween::Fade(ContainerGroup, 1, ContentFadeSeconds).SetEase(EaseType));
    if (ParentGroup)
        _sequence.Insert(reveal, tween::Fade(ParentGroup, 0, ContentFadeSeconds).SetEase(EaseType));
    const Ref<CanvasGroup> fakeGroup = FakeBackgroundGroup;
    _sequence.InsertCallback(_shift + FakeOffAfterShift, [fakeGroup] { SwitchOff(fakeGroup); })
        .SetTimeScale(_timeScale);
}

void AvatarFramesBigPreviewAnimations::Hide() {
    _sequence.Kill();
    // Show fades the parent to 0, so without this it would stay invisible after closing.
    if (ParentGroup)
        ParentGroup->SetAlpha(1);
    SwitchOff(Blackout);
    SwitchOff(ContainerGroup);
    SwitchOff(FakeBackgroundGroup);
}

void AvatarFramesBigPreviewAnimations::HideImmediately() {
    Hide();
}

} // namespace qv
