/*
 * Switches game chat and virtual gifts on or off for the user and keeps the stored `UserRating` in
 * step. Both switches take one of two routes: through the table if there is one, otherwise by an
 * HTTP request whose reply completes the change. A busy flag for each switch blocks further clicks
 * until a timer or the reply clears it.
 */
#include "table/menu/GameChatSetSettings.h"

#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/scene/MethodTable.h"
#include "table/Quorvane.h"

namespace qv {

using namespace platform;

namespace {

UserPreferenceManager& Preferences() {
    return *Managers::Instance()->Preferences();
}

void Show(const Ref<SimpleIOSToggle>& toggle, bool on) {
    if (toggle)
        toggle->SetIsOn(on);
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

void GameChatSetSettings::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // `Invoke` finds these methods by name, so the texts here have to match the ones passed to it.
    methods.Add("BusyChatOff", &GameChatSetSettings::BusyChatOff);
    methods.Add("BusyGiftsOff", &GameChatSetSettings::BusyGiftsOff);
}

void GameChatSetSettings::OnEnable() {
    UpdateState();
    // Disabling cancels the pending timers, so a flag they were to clear would stay set and block
    // its switch for good.
    _isBusyChat = false;
    _isBusyGifts = false;
}

void GameChatSetSettings::UpdateState() {
    const UserRating user = Preferences().GetUserRating();
    Show(GameChatToggle, user.IsGameChatAllowed());
    Show(VirtualGiftsToggle, user.IsVirtualGiftsAllowed());
    ShowMainContent();
}

void GameChatSetSettings::ClickSwitchAllowGameChat() {
    if (_isBusyChat)
        return;
    // Set before either route starts, so a second click meanwhile can't send the opposite value.
    _isBusyChat = true;
    const bool newValue = !Preferences().GetUserRating().IsGameChatAllowed();
    if (Quorvane* table = Quorvane::Instance) {
        Invoke("BusyChatOff", TableDelay);
        table->UpdateIsChatAllowed(newValue);
        // This is a local copy: the change counts only once it is handed back through
        // `SetUserRating`.
        UserRating user = Preferences().GetUserRating();
        user.SetIsGameChatAllowed(newValue);
        Preferences().SetUserRating(user);
        Show(GameChatToggle, newValue);
        return;
    }
    // The reply may come after this component has gone, so the callback tests this reference
    // before it uses any member.
    Ref<GameChatSetSettings> self(this);
    Managers::Instance()->Http()->UpdateIsGameChatAllowed(newValue, [self, newValue](const HttpResponseResult& result) {
        if (!self)
            return;
        // Cleared on failure too, so the user can try again; the preference and the switch then
        // keep their old values.
        self->_isBusyChat = false;
        if (!result.Success)
            return;
        UserRating user = Preferences().GetUserRating();
        user.SetIsGameChatAllowed(newValue);
        Preferences().SetUserRating(user);
        Show(self->GameChatToggle, newValue);
    });
}

void GameChatSetSettings::ClickSwitchAllowVirtualGifts() {
    // Turning gifts off just opens the warning and changes nothing yet; turning them on needs no
    // question.
    if (Preferences().GetUserRating().IsVirtualGiftsAllowed())
        ShowWarningContent();
    else
        SetValue(true);
}

// Doesn't ask by itself, so a caller that passes false has to have the user's consent already.
void GameChatSetSettings::SetValue(bool newValue) {
    if (_isBusyGifts)
        return;
    _isBusyGifts = true;
    if (Quorvane* table = Quorvane::Instance) {
        Invoke("BusyGiftsOff", TableDelay);
        table->UpdateIsVirtualGiftsAllowed(newValue);
        UserRating user = Preferences().GetUserRating();
        user.SetIsVirtualGiftsAllowed(newValue);
        Preferences().SetUserRating(user);
        Show(VirtualGiftsToggle, newValue);
        // Closes the warning, which may have been open when gifts were turned off.
        ShowMainContent();
        if (GiftsChanged)
            GiftsChanged();
        return;
    }
    Ref<GameChatSetSettings> self(this);
    Managers::Instance()->Http()->UpdateIsVirtualGiftsAllowed(newValue, [self, newValue](const HttpResponseResult& result) {
        if (!self)
            return;
        self->_isBusyGifts = false;
        // After a failure the content stays as it is, so an open warning remains on screen.
        if (!result.Success)
            return;
        // Read afresh when the reply arrives, so that changes stored while the request ran, such
        // as the chat setting, are not overwritten.
        UserRating user = Preferences().GetUserRating();
        user.SetIsVirtualGiftsAllowed(newValue);
        Preferences().SetUserRating(user);
        Show(self->VirtualGiftsToggle, newValue);
        if (self->GiftsChanged)
            self->GiftsChanged();
        self->ShowMainContent();
    });
}

// The main parts and the warning exclude each other: this method and the next set all three parts
// each time.
void GameChatSetSettings::ShowMainContent() {
    SetActive(MainBackground, true);
    SetActive(MainContent, true);
    SetActive(WarningContent, false);
}

void GameChatSetSettings::ShowWarningContent() {
    SetActive(MainBackground, false);
    SetActive(MainContent, false);
    SetActive(WarningContent, true);
}

} // namespace qv
