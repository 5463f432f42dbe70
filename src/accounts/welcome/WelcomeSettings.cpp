#include "accounts/welcome/WelcomeSettings.h"

#include "accounts/handlers/NicknameRule.h"
#include "accounts/services/AnalyticsManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/gallery/ImagePicker.h"
#include "core/images/ImagesLoaderManager.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/profile/UserRating.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/text/Localization.h"

namespace qv {

using namespace platform;

namespace {

constexpr const char* GuestTerm = "Popup/AuthGuest/Guest";
constexpr int RefusedAvatar = 101;
constexpr int RefusedName = 14;

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

void WelcomeSettings::Start() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    if (!preferences.NewGuestProfile)
        return;
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(PopupType::GuestAuth);
    preferences.NewGuestProfile = false;
    Managers::Instance()->Http()->GetRating(
        [self = Ref<WelcomeSettings>(this)](const HttpResponseResult& result, const std::optional<UserRating>& profile) {
            if (self && result.Success && profile)
                self->Fill(*profile);
        });
}

void WelcomeSettings::Fill(const UserRating& profile) {
    if (UsernameText)
        UsernameText->SetText(profile.Username());
    if (UsernameInput) {
        UsernameInput->SetTextWithoutNotify(profile.Username());
        ApplyNameRule();
        _usernameInitial = UsernameInput->GetText();
    }
    if (!IsBlank(profile.AvatarThumb()) && AvatarRegistration)
        ImagesLoaderManager::Instance()->LoadImg(profile.AvatarThumb(), AvatarRegistration);
    if (UserIdText)
        UserIdText->SetText(IsBlank(profile.PublicId) ? "#" + profile.Id : profile.PublicId);
}

void WelcomeSettings::Show(const PopupArgsPtr&) {
    Managers::Instance()->Analytics()->SendWelcomePopupShownEvent();
    if (LanguageDropdown)
        LanguageDropdown->SetValue(static_cast<int>(Managers::Instance()->Preferences()->CurrentLanguage()));
}

void WelcomeSettings::ChangeLanguage(int value) {
    Managers::Instance()->Preferences()->SetCurrentLanguage(static_cast<QLanguage>(value));
}

void WelcomeSettings::LoadAvatar() {
    Managers::Instance()->GetImagePicker()->Pick([self = Ref<WelcomeSettings>(this)](const TexturePtr& texture) {
        if (!self || !texture)
            return;
        if (self->AvatarRegistration)
            self->AvatarRegistration->Normalize(texture);
        self->_avatar = EncodeJpeg(*texture, 75);
    });
}

void WelcomeSettings::OnChangedUserName() {
    ApplyNameRule();
}

void WelcomeSettings::OnEndEditingUserName() {
    ApplyNameRule();
}

void WelcomeSettings::ApplyNameRule() {
    if (!UsernameInput)
        return;
    const std::string filtered = NicknameRule::Apply(UsernameInput->GetText());
    if (filtered != UsernameInput->GetText())
        UsernameInput->SetTextWithoutNotify(filtered);
}

void WelcomeSettings::Confirm() {
    const std::string typed = UsernameInput ? UsernameInput->GetText() : "";
    const std::string name = IsBlank(typed) ? Translate(GuestTerm) : typed;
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
        _avatar.reset();
        SetHint(NeutralHint);
    } else if (result.Error.Code == RefusedName) {
        if (UsernameInput)
            UsernameInput->SetTextWithoutNotify(Translate(GuestTerm));
        SetHint(RefusedHint);
    } else {
        SetHint(NeutralHint);
    }
}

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
