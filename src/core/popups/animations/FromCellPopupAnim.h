#pragma once

#include "core/popups/animations/PopupAnim.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <string>

namespace qv {

// A stand-in for the popup's background grows out of the cell that was tapped; then the popup fades in over it.
class FromCellPopupAnim : public PopupAnim {
public:
    platform::Ref<platform::Image> Blackout;
    platform::Ref<platform::RectTransform> FakeBackgroundRect;
    platform::Ref<platform::CanvasGroup> FakeBackgroundGroup;
    platform::Ref<platform::CanvasGroup> ContainerGroup;
    platform::Ref<platform::RectTransform> DefaultSourceRect; // Without it, `Show()` shows nothing.
    platform::Ref<platform::RectTransform> DestinationRect;
    platform::Ease EaseType = platform::Ease::InOutCubic;
    std::string OpenClip;

    void SetBlackoutAlpha(float alpha) { _blackaoutAlpha = alpha; }
    void SetShift(float seconds) { _shift = seconds; }
    void SetShift2(float seconds) { _shift2 = seconds; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    // Where `rect` has to be so as to be seen where `source` is, also when one is on a screen overlay and the other
    // on a camera's canvas.
    static platform::Vector3 PositionOver(const platform::RectTransform& source, const platform::RectTransform& rect);

    void ShowImmediately() override;
    void Show() override;
    void Show(const platform::RectTransform& sourceRect) override;
    void Hide() override { HideImmediately(); }
    void HideImmediately() override;

private:
    void Switch(bool open, bool fakeBackground);
    void CoverSource(const platform::RectTransform& source);
    void Grow();

    float _blackaoutAlpha = 0.4f;
    float _shift = 0;  // Before the growth.
    float _shift2 = 0; // Between the growth and the popup's fade.
    float _timeScale = 1;
    platform::Sequence _sequence;
};

} // namespace qv
