/*
 * Shows and hides the rate popup through its animation, and passes both the delayed check after a
 * scene load and the press of the button to the engine's AppRating. If there is none, both do
 * nothing.
 */
#include "core/popups/small/PopupRateUs.h"

#include "core/services/AppRating.h"
#include "platform/Engine.h"
#include "platform/time/Clock.h"

namespace qv {

using namespace platform;

namespace {

constexpr double QuietStartSeconds = 60;
constexpr float CheckDelaySeconds = 1.2f;

} // namespace

void PopupRateUs::DeclareMethods(MethodTable& methods) const {
    Popup::DeclareMethods(methods);
    // Invoke in Start finds the method by this text, so the two must match.
    methods.Add("ToMainMenu", &PopupRateUs::ToMainMenu);
}

void PopupRateUs::Start() {
    // A scene that starts before the clock reaches 60 seconds schedules no check, and does not
    // make up for it later.
    if (Clock::Reached(Service<Clock>().UnscaledTime(), QuietStartSeconds))
        Invoke("ToMainMenu", CheckDelaySeconds);
}

void PopupRateUs::Show(const PopupArgsPtr& args) {
    if (IsOpen())
        return;
    SetOpen(true);
    OnShow.Raise(args);
    WarningPopupAnim->Show();
    Init(args);
}

void PopupRateUs::Hide() {
    if (!IsOpen())
        return;
    MarkOpen(false);
    OnHide.Raise();
    WarningPopupAnim->Hide();
    TellController(false); // Last, so that a popup opened from `OnHide` takes the blackout over as it is.
}

void PopupRateUs::HideImmediately() {
    WarningPopupAnim->HideImmediately();
    Popup::HideImmediately();
}

void PopupRateUs::ToMainMenu() {
    if (auto* rating = Engine::Current().Find<AppRating>())
        rating->ReturnToMainMenu();
}

void PopupRateUs::RateUs() {
    if (auto* rating = Engine::Current().Find<AppRating>())
        rating->GoRateApp();
}

} // namespace qv
