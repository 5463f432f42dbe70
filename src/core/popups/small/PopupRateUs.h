#pragma once

#include "core/popups/Popup.h"
#include "core/popups/animations/WarningPopupAnim.h"

namespace qv {

// Asks the user to rate the application. Each time its scene loads, except soon after start-up, it has the
// rate-the-app rules decide whether to open it.
class PopupRateUs : public Popup {
public:
    platform::Ref<qv::WarningPopupAnim> WarningPopupAnim;

    PopupRateUs() : Popup(PopupType::RateUs) {}

    using Popup::Show;
    void Show(const PopupArgsPtr& args) override;
    void Hide() override;
    void HideImmediately() override;

    void ToMainMenu();

    // Wired to the rate button.
    void RateUs();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;
};

} // namespace qv
