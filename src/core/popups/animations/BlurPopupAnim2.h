#pragma once

#include "core/popups/animations/PopupAnim.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

#include <string>

namespace qv {

// The popup appears and goes at once; only the blur image behind it fades.
class BlurPopupAnim2 : public PopupAnim {
public:
    platform::Ref<platform::RectTransform> Container;
    platform::Ref<platform::Image> Blackout;
    std::string OpenClip = "popup click";
    std::string CloseClip;

    using PopupAnim::Show;
    void ShowImmediately() override { Open(1); }
    void Show() override;
    void Hide() override;
    void HideImmediately() override;

private:
    void Open(float blackoutAlpha);
    void Close();

    platform::Tween _fade;
};

} // namespace qv
