/*
 * Declares the component that switches a panel between two anchor rectangles and two content
 * groups, and an empty marker component. The open flag changes as a move starts, while IsMoving
 * follows the sequence, so a panel can be closed and still moving.
 */
#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"

namespace qv {

// Grows the own profile's achievements panel over the whole block and back.
class AchievementsAnimation : public platform::Component {
public:
    // Multiplies the start times and durations in Run, so 2 makes a move last twice as long.
    float TimeScale = 1;
    platform::Ref<platform::RectTransform> Backgroud;
    platform::Ref<platform::CanvasGroup> Content1; // Collapsed.
    platform::Ref<platform::CanvasGroup> Content2; // Expanded.
    float MiniY = -49;
    float FullY = 0;
    float MiniHeight = 272;
    float FullHeight = 750;
    // Fractions of the parent's size. The collapsed height is 0.616 - 0.253333, about 0.3627, or
    // 272 in a parent 750 high.
    platform::Vector2 AnchorMinMini{0, 0.253333f};
    platform::Vector2 AnchorMaxMini{1, 0.616f};
    platform::Vector2 AnchorMinFull{0, 0};
    platform::Vector2 AnchorMaxFull{1, 1};

    void Show();
    void Hide();
    void HideImmediately();

    bool IsOpen() const { return _isOpen; }
    bool IsMoving() const { return _sequence.IsActive() && _sequence.IsPlaying(); }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    void Run(platform::Vector2 anchorMin, platform::Vector2 anchorMax, platform::Ref<platform::CanvasGroup> leaving,
             platform::Ref<platform::CanvasGroup> coming, float comingSeconds);

    platform::Sequence _sequence;
    bool _isOpen = false;
};

// Marks the object that holds the profile's animations.
class ProfileAnimations : public platform::Component {};

} // namespace qv
