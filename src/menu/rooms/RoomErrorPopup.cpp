/*
 * Draws the popup for a refused room join from the code in its arguments, or closes it at once
 * when the code has no message here. The user leaves through the OK button or, for code 6, through
 * the shop button, which hides this popup before the store opens.
 */
#include "menu/rooms/RoomErrorPopup.h"

#include "core/popups/PopupController.h"
#include "core/popups/PopupShow.h"
#include "menu/rooms/RoomPopupArgs.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Localization.h"

namespace qv {

using namespace platform;

void RoomErrorPopup::Show(const PopupArgsPtr& args) {
    const auto* error = dynamic_cast<const RoomErrorArgs*>(args.get());
    // Null arguments and arguments of another type both fail the cast and become code 0, which the
    // next test turns away.
    const int code = error ? error->Code : 0;
    if (code != 1 && code != 5 && code != 6) {
        if (PopupController::Instance)
            PopupController::Instance->HideImmediatelyPopup(PopupType::RoomJoinError);
        return;
    }
    if (Message)
        Message->SetText(Translate("Popup/RoomJoinError/Code" + std::to_string(code)));
    if (OkButtonGO)
        OkButtonGO->SetActive(code != 6);
    if (ShopButtonGO)
        ShopButtonGO->SetActive(code == 6);
}

void RoomErrorPopup::OpenShop() {
    PopupController* popups = PopupController::Instance.Get();
    if (!popups)
        return;
    popups->HidePopup(PopupType::RoomJoinError);
    if (ShopPopup && popups->GetPopup(ShopPopup->type))
        ShopPopup->Show();
}

} // namespace qv
