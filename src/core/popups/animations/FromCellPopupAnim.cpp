/*
 * Opens a popup by laying a fake background over a source rectangle, growing it to the destination
 * rectangle and then fading in the real container. Switch sets which objects are active and kills
 * the old sequence, so it runs before the alphas are reset and a new sequence is built. Hiding has
 * no motion.
 */
#include "core/popups/animations/FromCellPopupAnim.h"

#include "core/popups/PopupSound.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Canvas.h"

namespace qv {

using namespace platform;

namespace {

constexpr float GrowSeconds = 0.3f;
constexpr float FakeFadeSeconds = 0.2f;
constexpr float ContainerFadeSeconds = 0.1f;
constexpr float FakeOffSeconds = 0.6f;

// On an overlay, world positions are screen pixels.
bool IsOnOverlay(const RectTransform& rect) {
    const Canvas* canvas = Canvas::RootOf(rect.GetGameObject());
    return canvas && !canvas->ViewCamera();
}

} // namespace

Vector3 FromCellPopupAnim::PositionOver(const RectTransform& source, const RectTransform& rect) {
    const Camera* camera = Camera::Main();
    // When both are on overlays or neither is, their positions are in the same space and need no
    // conversion. Without a main camera none is possible.
    if (!camera || IsOnOverlay(source) == IsOnOverlay(rect))
        return source.Position();
    // An overlay source goes from pixels to world, any other source from world to pixels.
    const Vector3 seen = IsOnOverlay(source) ? camera->ScreenToWorldPoint(source.Position())
                                             : camera->WorldToScreenPoint(source.Position());
    // Only x and y are taken over; the moved rectangle keeps its own depth.
    return Vector3::From(seen.XY(), rect.Position().z);
}

void FromCellPopupAnim::ShowImmediately() {
    Switch(true, false);
    Blackout->SetAlpha(_blackaoutAlpha);
    ContainerGroup->SetAlpha(1);
}

void FromCellPopupAnim::Show() {
    if (DefaultSourceRect)
        Show(*DefaultSourceRect);
}

void FromCellPopupAnim::Show(const RectTransform& sourceRect) {
    Switch(true, true);
    Blackout->SetAlpha(0);
    ContainerGroup->SetAlpha(0);
    FakeBackgroundGroup->SetAlpha(0);
    CoverSource(sourceRect);
    Grow();
    PlayPopupSound(OpenClip);
}

void FromCellPopupAnim::HideImmediately() {
    Switch(false, false);
}

void FromCellPopupAnim::Switch(bool open, bool fakeBackground) {
    _isOpened = open;
    // Also drops the pending callback of an earlier show, which would otherwise switch off the
    // fake background of the next one.
    _sequence.Kill();
    Blackout->GetGameObject().SetActive(open);
    ContainerGroup->GetGameObject().SetActive(open);
    FakeBackgroundRect->GetGameObject().SetActive(fakeBackground);
}

void FromCellPopupAnim::CoverSource(const RectTransform& source) {
    RectTransform& fake = *FakeBackgroundRect;
    // The anchors go first, since position and size depend on them and would shift if they changed
    // afterwards.
    fake.AnchorMin = source.AnchorMin;
    fake.AnchorMax = source.AnchorMax;
    fake.SetPosition(PositionOver(source, fake));
    fake.SetSize(source.Size());
}

void FromCellPopupAnim::Grow() {
    const RectTransform& to = *DestinationRect;
    _sequence = Sequence::Create(this);
    // With both shifts at 0, the growth runs from 0 to 0.3 s, the container fades in from 0.3 to
    // 0.4 s, and the fake background goes off at 0.6 s, hidden behind the container by then. That
    // last moment follows _shift but not _shift2, so the container is fully visible in time only
    // while _shift2 is at most 0.2 s. The tweens copy the destination's anchors and offsets, so
    // both rectangles need the same parent to end up in the same place.
    _sequence.Insert(0, tween::Fade(Blackout, _blackaoutAlpha, GrowSeconds).SetEase(EaseType))
        .Insert(0, tween::Fade(FakeBackgroundGroup, 1, FakeFadeSeconds).SetEase(Ease::Linear))
        .Insert(_shift, tween::AnchorMin(FakeBackgroundRect, to.AnchorMin, GrowSeconds).SetEase(EaseType))
        .Insert(_shift, tween::AnchorMax(FakeBackgroundRect, to.AnchorMax, GrowSeconds).SetEase(EaseType))
        .Insert(_shift, tween::AnchoredPosition(FakeBackgroundRect, to.AnchoredPosition, GrowSeconds).SetEase(EaseType))
        .Insert(_shift, tween::SizeDelta(FakeBackgroundRect, to.SizeDelta, GrowSeconds).SetEase(EaseType))
        .Insert(_shift + GrowSeconds + _shift2, tween::Fade(ContainerGroup, 1, ContainerFadeSeconds).SetEase(EaseType))
        .InsertCallback(_shift + FakeOffSeconds, [this] { FakeBackgroundRect->GetGameObject().SetActive(false); })
        .SetTimeScale(_timeScale);
}

} // namespace qv
