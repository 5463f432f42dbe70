#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace qv {

// A banner across the table: the user's turn, or a golden round. It pulses twice and fades out.
class YourTurn : public platform::Component {
public:
    platform::Ref<platform::Image> BlurImage;
    platform::Ref<platform::Text> Label;

    virtual void InitYourTurn(const std::string& username);
    virtual void InitGoldenRound(const std::string& username);
    // `duration` seconds of wait before the fade-out.
    virtual void Show(float duration);
    virtual void Hide();
    virtual void HideImmidiately();

    bool IsActive() const { return *_isActive; }

protected:
    void Awake() override;

private:
    // Animation frames to seconds.
    float Frames(float frames) const { return frames * _timeScale; }

    platform::Transient<platform::Sequence> _sequence;
    float _timeScale = 1.0f / 60;
    platform::AnimationCurve _defaultCurve = platform::AnimationCurve::SmoothStep();
    platform::Transient<platform::Color> _blurImageColor;
    platform::Transient<platform::Color> _labelColor;
    platform::Transient<bool> _isActive;
};

} // namespace qv
