/*
 * Forwards the gift switch's actions to a GameChatSetSettings component on the same object, which
 * holds the state and does the work. Every action goes through Row, which finds or adds that
 * component.
 */
#include "social/friends/VirtualGiftsSettings.h"

#include "core/popups/PopupController.h"
#include "social/profile/UserProfileMenu.h"

namespace qv {

using namespace platform;

GameChatSetSettings& VirtualGiftsSettings::Row() {
    GameChatSetSettings* row = GetComponent<GameChatSetSettings>();
    if (!row) {
        row = &GetGameObject().AddComponent<GameChatSetSettings>();
        // Set only on a row added here; one already on the object keeps its own handler.
        row->GiftsChanged = [] {
            if (UserProfileMenu::Instance)
                UserProfileMenu::Instance->UpdateProfileFromCache();
            if (PopupController::Instance)
                PopupController::Instance->UpdatePopup(PopupType::UserProfile);
        };
    }
    // Assigned on each call, so the row follows this page's current references.
    row->VirtualGiftsToggle = VirtualGiftsToggle;
    row->MainContent = MainContent;
    row->WarningContent = WarningContent;
    return *row;
}

void VirtualGiftsSettings::ShowMainContent() {
    Row().UpdateState();
}

void VirtualGiftsSettings::ShowWarningContent() {
    Row().ShowWarningContent();
}

void VirtualGiftsSettings::ClickSwitchAllowVirtualGifts() {
    Row().ClickSwitchAllowVirtualGifts();
}

void VirtualGiftsSettings::SetValue(bool value) {
    Row().SetValue(value);
}

void VirtualGiftsSettings::BusyGiftsOff() {
    Row().BusyGiftsOff();
}

bool VirtualGiftsSettings::IsBusy() const {
    // Looks the row up without adding one: no row yet means not busy.
    const GameChatSetSettings* row = GetComponent<GameChatSetSettings>();
    return row && row->IsBusyGifts();
}

} // namespace qv
