/*
 * Opens and closes a dialog, through its `PopupAnim` if it has one and otherwise by switching
 * `Container`. Each path starts the visual change first, then records the state and tells the
 * controller, and raises the event last. Listeners therefore find `IsOpen` and the controller's
 * counters up to date.
 */
#include "core/popups/Popup.h"

#include "core/popups/PopupController.h"
#include "core/popups/PopupSound.h"
#include "platform/base/Log.h"
#include "platform/scene/Description.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

void Popup::ShowImmediately(const PopupArgsPtr& args) {
    // Drops a pending hide, whose callback would otherwise switch off the container that is about
    // to be shown.
    _sequence.Kill();
    if (Animation)
        Animation->ShowImmediately();
    else
        PlayTweenShowImmediately();
    FinishShow(args);
}

void Popup::Show(const PopupArgsPtr& args) {
    ShowFrom(args, nullptr);
}

void Popup::Show(const PopupArgsPtr& args, const RectTransform& sourceRect) {
    ShowFrom(args, &sourceRect);
}

void Popup::ShowFrom(const PopupArgsPtr& args, const RectTransform* sourceRect) {
    // Refuses a popup that is already open or whose own hide sequence is still running.
    if (_sequence.IsPlaying() || IsOpen())
        return;
    if (!Animation)
        PlayTweenShow();
    else if (sourceRect)
        Animation->Show(*sourceRect);
    else
        Animation->Show();
    FinishShow(args);
}

void Popup::FinishShow(const PopupArgsPtr& args) {
    if (!Animation && !Container) // Nothing shows, so nobody could close it and lift the blackout again.
        return;
    SetOpen(true);
    // `OnShow` comes before `Init`, so listeners run before a derived popup has filled itself.
    OnShow.Raise(args);
    Init(args);
}

void Popup::Hide() {
    if (_sequence.IsPlaying() || !IsOpen())
        return;
    if (Animation)
        Animation->Hide();
    else
        PlayTweenHide();
    SetOpen(false);
    // Raised as soon as the hide has been started; nothing here waits for it to finish.
    OnHide.Raise();
}

void Popup::HideImmediately() {
    _sequence.Kill();
    if (Animation)
        Animation->HideImmediately();
    else if (Container)
        Container->GetGameObject().SetActive(false);
    SetOpen(false);
    OnHide.Raise();
}

void Popup::PlayTweenShow() {
    _sequence.Kill();
    if (!CheckContainer())
        return;
    // Brings the container back to its anchor, wherever it was left.
    Container->AnchoredPosition = {};
    Container->GetGameObject().SetActive(true);
    PlayPopupSound(OpenClip);
}

void Popup::PlayTweenHide() {
    _sequence.Kill();
    if (!CheckContainer())
        return;
    _sequence = Sequence::Create(this).AppendCallback([this] {
        // Checked again because the container may be destroyed before the callback runs.
        if (Container)
            Container->GetGameObject().SetActive(false);
        PlayPopupSound(CloseClip);
    });
}

void Popup::SetOpen(bool open) {
    // Keeps the controller's counters balanced: two `ShowImmediately` calls in a row raise
    // `OnShow` twice but count as one opening.
    if (open == IsOpen())
        return;
    MarkOpen(open);
    TellController(open);
}

void Popup::TellController(bool opened) const {
    if (!PopupController::Instance)
        return;
    if (opened)
        PopupController::Instance->PopupShowed(*this);
    else
        PopupController::Instance->PopupClosed(*this);
}

bool Popup::CheckContainer() const {
    if (!Container)
        Log::Warning("Popup error during PlayTweenShow. Container is null");
    return Container != nullptr;
}

std::string Popup::Describe() const {
    return Description().Add("type", static_cast<int>(_type)).Flag("open", IsOpen());
}

} // namespace qv
