#include "social/friends/VirtualGiftsSettings.h"

#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/tops/TopRowParts.h"
#include "platform/scene/MethodTable.h"
#include "social/profile/UserProfileMenu.h"
#include "table/Quorvane.h"

namespace qv {

using namespace platform;
using TopRowParts::SetActive;

namespace {

UserPreferenceManager& Preferences() {
    return *Managers::Instance()->Preferences();
}

} // namespace

void VirtualGiftsSettings::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("BusyGiftsOff", &VirtualGiftsSettings::BusyGiftsOff);
}

void VirtualGiftsSettings::ShowMainContent() {
    SetActive(MainContent, true);
    SetActive(WarningContent, false);
    if (VirtualGiftsToggle)
        VirtualGiftsToggle->SetIsOn(Preferences().GetUserRating().IsVirtualGiftsAllowed());
}

void VirtualGiftsSettings::ShowWarningContent() {
    SetActive(MainContent, false);
    SetActive(WarningContent, true);
}

void VirtualGiftsSettings::ClickSwitchAllowVirtualGifts() {
    if (Preferences().GetUserRating().IsVirtualGiftsAllowed())
        ShowWarningContent();
    else
        SetValue(true);
}

void VirtualGiftsSettings::Apply(bool value) {
    UserRating rating = Preferences().GetUserRating();
    rating.SetIsVirtualGiftsAllowed(value);
    Preferences().SetUserRating(rating);
    if (VirtualGiftsToggle)
        VirtualGiftsToggle->SetIsOn(value);
}

void VirtualGiftsSettings::SetValue(bool value) {
    if (_isBusyGifts)
        return;
    _isBusyGifts = true;
    if (Quorvane* table = Quorvane::Instance.Get()) {
        Invoke("BusyGiftsOff", TableDelay);
        table->UpdateIsVirtualGiftsAllowed(value);
        Apply(value);
        ShowMainContent();
        if (PopupController::Instance)
            PopupController::Instance->UpdatePopup(PopupType::UserProfile);
        return;
    }
    Managers::Instance()->Http()->UpdateIsVirtualGiftsAllowed(
        value, [self = Ref<VirtualGiftsSettings>(this), value](const HttpResponseResult& result) {
            if (!self)
                return;
            self->_isBusyGifts = false;
            if (!result.Success)
                return;
            self->Apply(value);
            if (UserProfileMenu::Instance)
                UserProfileMenu::Instance->UpdateProfileFromCache();
            self->ShowMainContent();
            if (PopupController::Instance)
                PopupController::Instance->UpdatePopup(PopupType::UserProfile);
        });
}

} // namespace qv
