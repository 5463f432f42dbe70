/*
 * Greets a new account and lets the user change its name, picture and language. Start opens the
 * popup once and requests the profile, and Fill puts the reply into the fields. Edits and a picked
 * picture stay local until Confirm sends them, whereas a language change is applied at once.
 * OnUpdated closes the popup on success and otherwise leaves it open for another try.
 */
#include "accounts/welcome/WelcomeSettings.h"

#include "accounts/handlers/GuestProfileInput.h"
#include "accounts/services/AnalyticsManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/images/ImagesLoaderManager.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/profile/UserRating.h"

namespace qv {

using namespace platform;

namespace {

using GuestProfileInput::GuestName;
using GuestProfileInput::IsBlank;

// Error codes in the reply to a profile update, told apart in OnUpdated.
constexpr int RefusedAvatar = 101;
constexpr int RefusedName = 14;

} // namespace

void WelcomeSettings::Start() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // AuthStarter sets this flag when a sign-in has created an account.
    if (!preferences.NewGuestProfile)
        return;
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(PopupType::GuestAuth);
    // Cleared before the reply arrives, so the popup is not shown again even if the request fails.
    preferences.NewGuestProfile = false;
    Managers::Instance()->Http()->GetRating(
        [self = Ref<WelcomeSettings>(this)](const HttpResponseResult& result, const std::optional<UserRating>& profile) {
            // The reply may come after the popup is gone; a failed one leaves the fields as they
            // were.
            if (self && result.Success && profile)
                self->Fill(*profile);
        });
}

void WelcomeSettings::Fill(const UserRating& profile) {
    if (UsernameText)
        UsernameText->SetText(profile.Username());
    if (UsernameInput) {
        UsernameInput->SetTextWithoutNotify(profile.Username());
        GuestProfileInput::ApplyNameRule(UsernameInput);
        // Read back after the name rule has run, so that Confirm compares the text as the field
        // holds it. A name altered by the rule would otherwise count as an edit.
        _usernameInitial = UsernameInput->GetText();
    }
    if (!IsBlank(profile.AvatarThumb()) && AvatarRegistration)
        ImagesLoaderManager::Instance()->LoadImg(profile.AvatarThumb(), AvatarRegistration);
    // Without a public id, an Id of 42 is shown as "#42".
    if (UserIdText)
        UserIdText->SetText(IsBlank(profile.PublicId) ? "#" + profile.Id : profile.PublicId);
}

void WelcomeSettings::Show(const PopupArgsPtr&) {
    Managers::Instance()->Analytics()->SendWelcomePopupShownEvent();
    // The option's index is the language's enum value, and ChangeLanguage casts it back, so the
    // options must keep the order of QLanguage.
    if (LanguageDropdown)
        LanguageDropdown->SetValue(static_cast<int>(Managers::Instance()->Preferences()->CurrentLanguage()));
}

void WelcomeSettings::ChangeLanguage(int value) {
    Managers::Instance()->Preferences()->SetCurrentLanguage(static_cast<QLanguage>(value));
}

void WelcomeSettings::LoadAvatar() {
    // Keeps the picture's bytes for Confirm; nothing is sent yet, and another pick replaces them.
    GuestProfileInput::PickAvatar(*this, AvatarRegistration, [this](Bytes jpeg) { _avatar = std::move(jpeg); });
}

void WelcomeSettings::OnChangedUserName() {
    GuestProfileInput::ApplyNameRule(UsernameInput);
}

void WelcomeSettings::OnEndEditingUserName() {
    GuestProfileInput::ApplyNameRule(UsernameInput);
}

void WelcomeSettings::Confirm() {
    const std::string typed = UsernameInput ? UsernameInput->GetText() : "";
    // A blank field stands for the guest name, so an empty name is never sent.
    const std::string name = IsBlank(typed) ? GuestName() : typed;
    // With the same name and no new picture there is nothing to send, and the popup just closes.
    if (name == _usernameInitial && !_avatar) {
        Hide(false);
        return;
    }
    Managers::Instance()->Http()->UpdateProfile(
        name, _avatar, [self = Ref<WelcomeSettings>(this)](const HttpResponseResult& result, bool success) {
            if (self)
                self->OnUpdated(result, success);
        });
}

void WelcomeSettings::OnUpdated(const HttpResponseResult& result, bool success) {
    if (success) {
        SetHint(NeutralHint);
        ProfileUpdated.Raise();
        Managers::Instance()->Analytics()->SendWelcomePopupDataChangedEvent();
        Hide(true);
        return;
    }
    if (result.Error.Code == RefusedAvatar) {
        if (AvatarRegistration)
            AvatarRegistration->Hide();
        // Drops the refused picture, so the next Confirm sends only the name, or just closes the
        // popup if the name is unchanged too.
        _avatar.reset();
        SetHint(NeutralHint);
    } else if (result.Error.Code == RefusedName) {
        if (UsernameInput)
            UsernameInput->SetTextWithoutNotify(GuestName());
        SetHint(RefusedHint);
    } else {
        SetHint(NeutralHint);
    }
}

// The argument only tells the analytics whether an update was saved; the popup closes the same way
// in both cases.
void WelcomeSettings::Hide(bool dataChanged) {
    Managers::Instance()->Analytics()->SendWelcomePopupClosedEvent(dataChanged);
    if (PopupController::Instance)
        PopupController::Instance->HidePopup(PopupType::GuestAuth);
}

void WelcomeSettings::SetHint(Color color) {
    if (ProfaneUsernameHint)
        ProfaneUsernameHint->SetColor(color);
}

} // namespace qv
