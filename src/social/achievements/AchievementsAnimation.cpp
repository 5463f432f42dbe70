/*
 * Moves a panel between its small and full size by tweening the background's anchors while one
 * content group fades out and the other fades in. Show and Hide flip the open flag and call Run
 * with the two groups in opposite roles. HideImmediately sets the collapsed state with no tween.
 */
#include "social/achievements/AchievementsAnimation.h"

#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

void AchievementsAnimation::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Show", &AchievementsAnimation::Show);
    methods.Add("Hide", &AchievementsAnimation::Hide);
}

void AchievementsAnimation::Run(Vector2 anchorMin, Vector2 anchorMax, Ref<CanvasGroup> leaving,
                                Ref<CanvasGroup> coming, float comingSeconds) {
    // The former sequence has to stop first, or two sets of tweens would drive the same panel.
    _sequence.Kill();
    for (const auto& group : {leaving, coming})
        if (group)
            group->GetGameObject().SetActive(true);
    if (leaving)
        leaving->SetAlpha(1);
    if (coming)
        coming->SetAlpha(0);
    _sequence = Sequence::Create(this);
    if (Backgroud) {
        const auto eased = [](const Tween& tween) { return tween.SetEase(Ease::InOutCubic); };
        _sequence.Insert(0, eased(tween::SizeDelta(Backgroud, {0, 0}, TimeScale)))
            .Insert(0, eased(tween::AnchoredPositionY(Backgroud, 0, TimeScale)))
            .Insert(0, eased(tween::AnchorMin(Backgroud, anchorMin, TimeScale)))
            .Insert(0, eased(tween::AnchorMax(Backgroud, anchorMax, TimeScale)));
    }
    // With TimeScale 1 the leaving group fades from 0.2 to 0.3, and the coming one starts at 0.9,
    // just before the background settles at 1. It ends at 1.0 for Show and 1.2 for Hide.
    if (leaving)
        _sequence.Insert(0.2f * TimeScale, tween::Fade(leaving, 0, 0.1f * TimeScale).SetEase(Ease::InQuad));
    if (coming)
        _sequence.Insert(0.9f * TimeScale, tween::Fade(coming, 1, comingSeconds * TimeScale).SetEase(Ease::InQuad));
    _sequence.OnComplete([leaving] {
        // Tested again because the group may have been destroyed while the sequence ran.
        if (leaving)
            leaving->GetGameObject().SetActive(false);
    });
}

void AchievementsAnimation::Show() {
    if (_isOpen)
        return;
    _isOpen = true;
    Run(AnchorMinFull, AnchorMaxFull, Content1, Content2, 0.1f);
}

void AchievementsAnimation::Hide() {
    if (!_isOpen)
        return;
    _isOpen = false;
    Run(AnchorMinMini, AnchorMaxMini, Content2, Content1, 0.3f);
}

void AchievementsAnimation::HideImmediately() {
    // The flag is not checked first, so this also cuts short a Hide that is still moving.
    _isOpen = false;
    _sequence.Kill();
    if (Content1) {
        Content1->GetGameObject().SetActive(true);
        Content1->SetAlpha(1);
    }
    if (Content2) {
        Content2->SetAlpha(0);
        Content2->GetGameObject().SetActive(false);
    }
    if (Backgroud) {
        Backgroud->AnchorMin = AnchorMinMini;
        Backgroud->AnchorMax = AnchorMaxMini;
        Backgroud->SizeDelta = {0, 0};
        Backgroud->AnchoredPosition = {0, 0};
    }
}

} // namespace qv
