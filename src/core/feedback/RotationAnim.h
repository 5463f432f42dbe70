#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace qv {

// A spinner: turns for as long as it is enabled. The fields are read once, when it wakes.
class RotationAnim : public platform::Component {
public:
    platform::Ref<platform::RectTransform> Rect;
    bool Clockwise = false;
    float Duration = 1; // Seconds per turn.

protected:
    void Awake() override;
    void OnEnable() override { _sequence.Play(); }
    void OnDisable() override { _sequence.Pause(); }

private:
    platform::Tween _sequence;
};

} // namespace qv
