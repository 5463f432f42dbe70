/*
 * Shows the stored notification permission on a switch and, on a click, asks the back end to flip
 * it. Preferences and switch follow only after a successful reply, so a failed request leaves
 * nothing to undo.
 */
#include "table/menu/NotificationsSetSettings.h"

#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"

namespace qv {

using namespace platform;

void NotificationsSetSettings::UpdateState() {
    if (Toggle)
        Toggle->SetIsOn(Managers::Instance()->Preferences()->GetUserRating().IsNotificationsAllowed());
}

void NotificationsSetSettings::ClickSwitchAllowNotifications() {
    if (_isBusy)
        return;
    _isBusy = true;
    const bool newValue = !Managers::Instance()->Preferences()->GetUserRating().IsNotificationsAllowed();
    // The reply may come after this component is gone, so the callback tests `self` before it
    // touches a member.
    Ref<NotificationsSetSettings> self(this);
    Managers::Instance()->Http()->UpdateIsNotificationsAllowed(newValue, [self, newValue](const HttpResponseResult& result) {
        if (!self)
            return;
        self->_isBusy = false;
        if (!result.Success)
            return;
        UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
        // Read at reply time, so changes made to the rating while the request ran are kept.
        UserRating user = preferences.GetUserRating();
        user.SetIsNotificationsAllowed(newValue);
        preferences.SetUserRating(user);
        if (self->Toggle)
            self->Toggle->SetIsOn(newValue);
    });
}

} // namespace qv
