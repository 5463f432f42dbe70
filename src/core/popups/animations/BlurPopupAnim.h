#pragma once

#include "core/feedback/BlurHelper.h"
#include "core/popups/animations/PopupAnim.h"
#include "platform/tween/Sequence.h"

#include <string>

namespace qv {

// The popup drops in from above while the background blurs.
class BlurPopupAnim : public PopupAnim {
public:
    platform::Ref<platform::RectTransform> Container;
    platform::Ref<qv::BlurHelper> BlurHelper;
    std::string OpenClip = "popup click";
    std::string CloseClip;

    using PopupAnim::Show;
    void ShowImmediately() override;
    void Show() override;
    void Hide() override;
    void HideImmediately() override;

private:
    void Switch(bool open);

    // `amount` is 1 for the full blur and 0 for none.
    void SetBlur(float amount);
    void FadeBlur(float amount, float seconds);

    platform::Sequence _sequence;
};

} // namespace qv
