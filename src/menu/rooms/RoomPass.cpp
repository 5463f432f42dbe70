/*
 * Collects the digits of a room's passcode and hands them to the callback in the popup's
 * arguments. Show starts from an empty pad, Add and Del change the digits and redraw, and the last
 * digit triggers Confirm. Hiding is scheduled by name, so it can be cancelled by the same name.
 */
#include "menu/rooms/RoomPass.h"

#include "core/popups/PopupController.h"
#include "menu/rooms/RoomPopupArgs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/text/Localization.h"

namespace qv {

using namespace platform;

void RoomPass::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Confirm", &RoomPass::Confirm);
    methods.Add("Cancel", &RoomPass::Cancel);
    methods.Add("HidePopup", &RoomPass::HidePopup);
    methods.Add("Del", &RoomPass::Del);
}

void RoomPass::Show(const PopupArgsPtr& args) {
    _args = std::dynamic_pointer_cast<const RoomPassArgs>(args);
    // A hide still waiting from the previous use would otherwise close the pad just after it was
    // opened again.
    CancelInvoke("HidePopup");
    _pass.clear();
    UpdatePassText();
    if (TitleLabel)
        TitleLabel->SetText(Translate(_args && _args->Type != 0 ? "Popup/PinPad/TitleJoin" : "Popup/PinPad/Title"));
}

void RoomPass::UpdatePassText() {
    // The typing colour holds for zero to three digits; the fourth turns all of them black.
    const Color ink = _pass.size() < Digits ? TypingColor : Color::Black();
    for (std::size_t i = 0; i < Digits; ++i) {
        const bool typed = i < _pass.size();
        if (Text* text = PassTexts[i].Get()) {
            text->SetColor(ink);
            text->SetText(typed ? std::string(1, _pass[i]) : std::string());
            // A position shows either its digit or its oval: after two digits the first two texts
            // and the last two ovals are visible.
            text->GetGameObject().SetActive(typed);
        }
        if (Ovals[i])
            Ovals[i]->SetActive(!typed);
    }
}

void RoomPass::Add(int num) {
    // Rejects a fifth digit during the delay before the pad closes, which would otherwise lengthen
    // a code already sent.
    if (_pass.size() >= Digits || num < 0 || num > 9)
        return;
    _pass += static_cast<char>('0' + num);
    UpdatePassText();
    if (_pass.size() == Digits)
        Confirm();
}

void RoomPass::Del() {
    // Four digits have confirmed already.
    if (_pass.empty() || _pass.size() >= Digits)
        return;
    _pass.pop_back();
    UpdatePassText();
}

void RoomPass::Confirm() {
    if (_args && _args->Callback)
        _args->Callback(_pass);
    // The delay leaves the last digit on screen for a moment.
    Invoke("HidePopup", HideDelay);
}

void RoomPass::Cancel() {
    HidePopup();
}

void RoomPass::HidePopup() {
    // Closing by hand during the delay also drops the scheduled call, so it cannot hide a pad
    // opened afterwards.
    CancelInvoke("HidePopup");
    if (PopupController::Instance)
        PopupController::Instance->HidePopup(PopupType::NewRoomPass);
}

} // namespace qv
