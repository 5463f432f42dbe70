#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace qv {

// The score list panel's motions: up from below the screen over a dimmed table, and the taller podium form with
// its back-to-podium control. A new motion stops the running one where it stands.
class ScoreListAnimations : public platform::Component {
public:
    static constexpr float HiddenY = -1000;
    static constexpr float MoveTime = 0.33f;
    static constexpr float PodiumDelay = 0.016f;
    static constexpr float PodiumMoveTime = 0.416f;

    platform::Ref<platform::Image> Blackout;
    platform::Ref<platform::RectTransform> Container;
    platform::Ref<platform::RectTransform> Container2;
    platform::Ref<platform::RectTransform> BackToPodiumButton;
    platform::Ref<platform::GameObject> GameLock;
    platform::Ref<platform::GameObject> ButtonClose;
    platform::Ref<platform::GameObject> BackgroundForPodium;
    platform::Ref<platform::GameObject> ShowResultsLabel;
    platform::Ref<platform::GameObject> ShowScoreLabel;

    void Show();
    void Hide();
    void ShowForPodium();
    void HideForPodium();
    void HideImmediately();

    // Running or not yet begun.
    bool IsMoving() const { return _sequence.IsActive(); }

private:
    void ResetSequence();
    void PlaySequence();
    platform::Tween MoveY(const platform::Ref<platform::RectTransform>& target, float y, float duration) const;

    platform::AnimationCurve _defaultCurve = platform::AnimationCurve::SmoothStep();
    platform::Sequence _sequence;
};

} // namespace qv
