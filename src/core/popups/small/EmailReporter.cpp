/*
 * Keeps the user to be reported while the dialog is open, sends the report when it is confirmed,
 * and shows a message once the server accepts it. The reply handler works on its own copy of the
 * subject, so opening the dialog for someone else does not change what an earlier reply confirms.
 */
#include "core/popups/small/EmailReporter.h"

#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/popups/small/SmallMessagePopupArgs.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/services/ServerApi.h"
#include "platform/base/RunningPlatform.h"
#include "platform/text/Localization.h"

namespace qv {

using namespace platform;

void EmailReporter::Show(std::string abuserUid, std::string abuserUsername, std::function<void()> successCallback) {
    // Replaces the earlier subject as a whole, including its callback.
    _subject = Subject{std::move(abuserUid), std::move(abuserUsername), std::move(successCallback)};
    WarningPopupAnim->Show();
}

// Needs an earlier Show, as it reads the stored subject unchecked.
void EmailReporter::Report() {
    // The dialog may be showing another user by the time the reply comes.
    const auto onReply = [self = Ref(this), subject = *_subject](const HttpResponseResult& result) {
        // The dialog may be gone by now; then neither the message nor the callback runs.
        if (result.Success && self)
            Confirm(subject);
    };
    Managers& managers = *Managers::Instance();
    managers.Http<ServerApi>()->ReportAvatar(managers.Preferences()->GetUserRating().Id, _subject->Uid,
                                             std::string(RunningPlatformName), onReply);
    // Closes without waiting for the reply, so a failed report shows nothing here.
    Hide();
}

void EmailReporter::Confirm(const Subject& subject) {
    const auto message =
        std::make_shared<SmallMessagePopupArgs>(Translate("Popup/SmallMessage/UserReported/Title"),
                                                Translate("Popup/SmallMessage/UserReported/Message", subject.Username));
    // The callback below runs even when there is no controller to show the message.
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(PopupType::SmallMessage, message);
    if (subject.SuccessCallback)
        subject.SuccessCallback();
}

} // namespace qv
