#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace qv {

// What the warning-style animations share: a card that zooms in over a blackout and fades out with it.
class ZoomCard {
public:
    platform::Ref<platform::Image> Blackout; // Optional.
    platform::Ref<platform::RectTransform> ContentRect;
    platform::Ref<platform::CanvasGroup> ContentGroup;

    void SetDuration(float seconds) { _duration = seconds; }
    void SetDurationHide(float seconds) { _durationHide = seconds; }
    void SetDelayHide(float seconds) { _delayHide = seconds; }
    void SetBlackoutAlpha(float alpha) { _alpha = alpha; }

protected:
    ZoomCard(float duration, float durationHide, float alpha)
        : _duration(duration), _durationHide(durationHide), _alpha(alpha) {}

    // `owner` is the component that derives from this. The shows also switch its object on.
    void ZoomIn(platform::Component& owner, platform::Color blackoutColor, platform::Ease ease);
    void Appear(platform::Component& owner, platform::Color blackoutColor);
    void FadeOut(platform::Component& owner);
    void FadeOut(platform::Component& owner, float blackoutDelay, float blackoutDuration, platform::Ease blackoutEase);
    void Disappear();

    float Duration() const { return _duration; }

private:
    void SetPose(float contentAlpha, float scale, platform::Color blackout);
    void Switch(bool on);

    float _duration;
    float _durationHide;
    float _delayHide = 0;
    float _alpha;
    platform::Sequence _sequence;
};

} // namespace qv
