/*
 * Shows another user's profile with its chat and gift buttons, and handles the deletion of a
 * profile. Show draws a placeholder and requests the record, and the answer fills the view and
 * decides which buttons appear. The button handlers need that record, so they do nothing until it
 * has arrived. They close the profile popup before they open a chat panel or the gift picker. The
 * deletion popup works on its own: it sends the request, then signs out and reports success.
 */
#include "social/profile/OtherUserProfile.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/base/Log.h"
#include "platform/data/Resources.h"
#include "social/gifts/PickUserVirtualGiftView.h"
#include "social/profile/PopupProfileArgs.h"
#include "table/views/HidePopups.h"

namespace qv {

using namespace platform;

void OtherUserProfile::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("ShowGamePhrases", &OtherUserProfile::ShowGamePhrases);
    methods.Add("PickVirtualGift", &OtherUserProfile::PickVirtualGift);
    methods.Add("ShowSettings", &OtherUserProfile::ShowSettings);
}

UserRating OtherUserProfile::Placeholder() {
    const auto text = Service<Resources>().LoadText(std::string(PlaceholderPath) + ".json");
    // If the resource is missing, an empty JSON object is used, so a record can still be built.
    return UserRating(text.value_or("{}"));
}

void OtherUserProfile::Show(const PopupArgsPtr& args) {
    const auto* profile = dynamic_cast<const PopupProfileArgs*>(args.get());
    if (!profile)
        return;
    // Dropping the old record disables UpdatePopup and the two chat handlers, so they cannot act
    // on the previous user while the new record is on its way.
    _rating.reset();
    if (UserProfileView) {
        UserProfileView->SetRating(Placeholder(), true);
        UserProfileView->HideUserVirtualGifts();
    }
    // Comes after the placeholder is drawn, so the answer replaces the placeholder and not the
    // other way round.
    UpdateProfile(profile->Uid);
}

// Redraws from the stored record and sends no request. Before the first answer it just logs.
void OtherUserProfile::UpdatePopup(const PopupArgsPtr&) {
    Log::Info(std::string("OtherUserProfile UpdatePopup, record: ") + (_rating ? "yes" : "no"));
    if (!_rating)
        return;
    if (UserProfileView)
        UserProfileView->SetRating(*_rating, true);
    UpdateChatButtons(*_rating);
}

void OtherUserProfile::UpdateProfile(const std::string& userId) {
    // Set before the request is sent, because the answer is accepted only if its id still equals
    // this one.
    _uid = userId;
    const Ref<OtherUserProfile> self(this);
    Managers::Instance()->Http()->GetRating(
        [self, userId](const HttpResponseResult&, const std::optional<UserRating>& record) {
            // An answer for an earlier id never draws into the popup of a later one.
            if (!self || !record || self->_uid != userId)
                return;
            self->_rating = *record;
            if (self->UserProfileView)
                self->UserProfileView->SetRating(*record, true);
            self->UpdateChatButtons(*record);
        },
        userId);
}

void OtherUserProfile::UpdateChatButtons(const UserRating& record) {
    const UserRating own = Managers::Instance()->Preferences()->GetUserRating();
    // This looks at the user's own permission alone: someone who may not use gifts does not see
    // those of others either.
    if (!own.IsVirtualGiftsAllowed() && UserProfileView)
        UserProfileView->HideUserVirtualGifts();
    const auto show = [](const Ref<GameObject>& button, bool shown) {
        if (button)
            button->SetActive(shown);
    };
    // Cups are chosen on the own profile only.
    if (UserProfileView && UserProfileView->ProfileCups)
        UserProfileView->ProfileCups->AllowSelect = own.Id == _uid;
    // Nobody chats with or sends gifts to themselves, so both buttons go, whatever the permissions
    // say.
    if (own.Id == _uid) {
        show(GamePhrases, false);
        show(VirtualGifts, false);
        return;
    }
    // Both sides must allow it. If the other user accepts game chat but the own record does not,
    // the button stays hidden. The gift button follows the same rule.
    show(GamePhrases, record.IsGameChatAllowed() && own.IsGameChatAllowed());
    show(VirtualGifts, record.IsVirtualGiftsAllowed() && own.IsVirtualGiftsAllowed());
}

void OtherUserProfile::ShowGamePhrases() {
    if (!_rating || !ChatPhrases || !PopupController::Instance)
        return;
    // The profile is closed at once, before the phrases are shown for the same user.
    PopupController::Instance->HideImmediatelyPopup(PopupType::UserProfile);
    if (HidePopups::Instance)
        HidePopups::Instance->ShowChatPhrases(_uid);
}

void OtherUserProfile::PickVirtualGift() {
    if (!_rating || !PopupController::Instance)
        return;
    PopupController::Instance->HideImmediatelyPopup(PopupType::UserProfile);
    // When ChatGifts is set, gifts are sent through the chat panel, and the return keeps the
    // picker from opening as well.
    if (ChatGifts) {
        if (HidePopups::Instance)
            HidePopups::Instance->ShowChatGifts(_uid);
        return;
    }
    // The picker grows out of the profile's card.
    const Ref<RectTransform> source(GetRectTransform());
    // The id is copied into the arguments, so the picker keeps its receiver even if this view
    // moves on to another profile.
    const auto args = std::make_shared<PickUserVirtualGiftArgs>(_uid, source);
    if (source)
        PopupController::Instance->ShowPopup(PopupType::PickUserVirtualGift, args, *source);
    else
        PopupController::Instance->ShowImmediatelyPopup(PopupType::PickUserVirtualGift, args);
}

void OtherUserProfile::ShowSettings() {
    if (PopupController::Instance)
        PopupController::Instance->HideImmediatelyPopup(PopupType::UserProfile);
}

void DeleteProfilePopup::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("DeleteProfile", &DeleteProfilePopup::DeleteProfile);
}

void DeleteProfilePopup::DeleteProfile() {
    if (_isBusy)
        return;
    // Blocks a second press while the request runs. It is cleared on any answer, so a failed
    // deletion can be tried again.
    _isBusy = true;
    const Ref<DeleteProfilePopup> self(this);
    Managers::Instance()->Http()->DeleteProfile([self](const HttpResponseResult&, bool deleted) {
        // The view guards just its own flag. Signing out and the popups below go ahead even if
        // this popup is gone, because the profile has been deleted by then.
        if (self)
            self->_isBusy = false;
        if (!deleted)
            return;
        if (AuthManager* auth = Managers::Instance()->Auth())
            auth->SignOut();
        if (PopupController::Instance) {
            // The request's popup is closed before the confirmation is shown, so the two do not
            // overlap.
            PopupController::Instance->HideImmediatelyPopup(PopupType::DeleteProfile);
            PopupController::Instance->ShowImmediatelyPopup(PopupType::ProfileDeleted);
        }
    });
}

} // namespace qv
