/*
 * Declares the timing, the scene references and the single sequence behind the preview's opening.
 * The constants are sequence times before _timeScale applies; _shift holds back the growth, and
 * _shift2 adds a pause between the growth and the content.
 */
#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"

namespace qv {

// Grows the tapped frame cell's background into the preview's place over a darkening screen, then shows the preview.
class AvatarFramesBigPreviewAnimations : public platform::Component {
public:
    static constexpr float GrowSeconds = 0.3f;
    static constexpr float BlackoutSeconds = 0.3f;
    static constexpr float FakeFadeSeconds = 0.2f;
    static constexpr float ContentFadeSeconds = 0.1f;
    static constexpr float FakeOffAfterShift = 0.6f;

    platform::Ref<platform::CanvasGroup> Blackout;
    platform::Ref<platform::RectTransform> FakeBackgroundRect;
    platform::Ref<platform::CanvasGroup> FakeBackgroundGroup;
    platform::Ref<platform::CanvasGroup> ParentGroup;
    platform::Ref<platform::CanvasGroup> ContainerGroup;
    platform::Ref<platform::RectTransform> DestinationRect;
    platform::Ease EaseType = platform::Ease::InOutCubic;
    float _shift = 0.1f;
    float _shift2 = 0;
    float _timeScale = 1;

    void Show(const platform::RectTransform& sourceRect);
    void Hide();
    void HideImmediately();

    bool IsPlaying() const { return _sequence.IsActive(); }

protected:
    // Stops the sequence so that it doesn't run on after the component is destroyed.
    void OnDestroy() override { _sequence.Kill(); }

private:
    platform::Sequence _sequence;
};

} // namespace qv
