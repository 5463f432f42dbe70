/*
 * Fills the profile widgets from the stored user rating whenever the block is enabled, then sends
 * edits of name, country and photo to the back end. The widgets take a new value only once its
 * request succeeds, and that success also sets _needToUpdateProfile. OnDisable reads the flag and
 * asks for one profile refresh, however many edits were made. Callbacks hold a Ref to the block
 * and check it before touching widgets, as a reply may come after the block is gone.
 */
#include "menu/settings/SetProfileSettings.h"

#include "accounts/AuthManager.h"
#include "accounts/handlers/NicknameRule.h"
#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/gallery/ImagePicker.h"
#include "core/images/ImagesLoaderManager.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "menu/services/OwnProfileBlock.h"
#include "platform/Engine.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/native/Clipboard.h"
#include "platform/text/Strings.h"

namespace qv {

using namespace platform;

namespace {

constexpr const char* DefaultFlag = "RUS";

UserPreferenceManager& Preferences() {
    return *Managers::Instance()->Preferences();
}

// A thumb of "0" stands for no picture, just like an empty one.
bool HasPicture(const std::string& thumb) {
    return !thumb.empty() && thumb != "0";
}

// True for an empty text as well, since nothing is found in it either.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetActive(const Ref<Button>& button, bool active) {
    if (button)
        button->GetGameObject().SetActive(active);
}

// Takes the base Control pointer so that buttons and the input field can share it.
void SetInteractable(Control* control, bool interactable) {
    if (control)
        control->SetInteractable(interactable);
}

} // namespace

void SetProfileSettings::OnEnable() {
    // Cleared on each opening, so that OnDisable reports only the changes made since then.
    _needToUpdateProfile = false;
    SetInformation();
    SetUsernameButtons();
    SetAvatarButton();
    UpdateLanguageValue();
    ShowHints(false);
    // Paired with the Unsubscribe in OnDisable; without that, each reopening would subscribe
    // again.
    if (PickFlag)
        PickFlag->OnCountryCodeChanged.Subscribe(this, &SetProfileSettings::SetFlag);
}

void SetProfileSettings::OnDisable() {
    if (_needToUpdateProfile)
        OwnProfileBlock::RequestUpdate();
    if (PickFlag && Managers::Instance())
        PickFlag->OnCountryCodeChanged.Unsubscribe(this);
}

void SetProfileSettings::SetInformation() {
    // Without a stored rating the labels, flag and picture keep what they already show.
    if (!Preferences().HasUserRating())
        return;
    const UserRating user = Preferences().GetUserRating();
    ShowFlag(user.Country);
    if (Avatar && HasPicture(user.AvatarThumb()))
        ImagesLoaderManager::Instance()->LoadImg(user.AvatarThumb(), Avatar.Get(), true);
    if (UsernameLabel)
        UsernameLabel->SetText(user.Username());
    // Set silently, so that filling the field does not run the handler for typed text.
    if (UsernameInput)
        UsernameInput->SetTextWithoutNotify(user.Username());
    // The public id is preferred; one that is empty or only spaces falls back to the internal id.
    if (UserIdLabel)
        UserIdLabel->SetText(IsBlank(user.PublicId) ? user.Id : user.PublicId);
}

// Falls back to the default flag in two cases: an empty code, which is not looked up, and a code
// for which the dictionary has no sprite.
void SetProfileSettings::ShowFlag(const std::string& countryCode) {
    if (!CountryImage || !FlagsDictionary)
        return;
    SpritePtr flag = countryCode.empty() ? nullptr : FlagsDictionary->GetSprite(countryCode);
    CountryImage->SetSprite(flag ? flag : FlagsDictionary->GetSprite(DefaultFlag));
}

// Chooses among three states from the stored user. A banned name shows the editing panel with its
// controls locked and neither opening button. Otherwise the panel closes and the change count
// picks the button: 0 shows FirstUsernameButton, 2 shows UsernameButton.
void SetProfileSettings::SetUsernameButtons() {
    const UserRating user = Preferences().GetUserRating();
    const bool banned = user.BanUsername;
    SetActive(ChangeUsername, banned);
    SetActive(FirstUsernameButton, !banned && user.ChangeUsernameCount == 0);
    SetActive(UsernameButton, !banned && user.ChangeUsernameCount > 0);
    SetInteractable(UsernameInput.Get(), !banned);
    SetInteractable(UsernameOkButton.Get(), !banned);
    SetInteractable(UsernameCancelButton.Get(), !banned);
}

void SetProfileSettings::SetAvatarButton() {
    SetInteractable(PickAvatarButton.Get(), !Preferences().GetUserRating().BanAvatar);
}

// Shows exactly one of the two hints, which share one place in the panel.
void SetProfileSettings::ShowHints(bool offensive) {
    SetActive(HintOnce, !offensive);
    SetActive(HintPfofane, offensive);
}

// Swaps the opening buttons for the editing panel; CancelUsernameEditing or a successful
// SetUsername swaps them back.
void SetProfileSettings::ShowChangeUsername() {
    SetActive(ChangeUsername, true);
    SetActive(FirstUsernameButton, false);
    SetActive(UsernameButton, false);
    if (UsernameLabel)
        UsernameLabel->SetText(Preferences().GetUserRating().Username());
}

void SetProfileSettings::CancelUsernameEditing() {
    if (UsernameInput)
        UsernameInput->SetTextWithoutNotify(Preferences().GetUserRating().Username());
    // For a user whose name is not banned this also closes the editing panel.
    SetUsernameButtons();
}

void SetProfileSettings::OnChangedUserName() {
    ValidateNickname();
}

void SetProfileSettings::OnEndEditingUserName() {
    ValidateNickname();
}

// Runs on typing, on the end of editing and again before sending. The field is rewritten only if
// the rule changed something, and silently, so that the correction does not trigger another round.
void SetProfileSettings::ValidateNickname() {
    if (!UsernameInput)
        return;
    const std::string filtered = NicknameRule::Apply(UsernameInput->GetText());
    if (filtered != UsernameInput->GetText())
        UsernameInput->SetTextWithoutNotify(filtered);
}

void SetProfileSettings::SetUsername() {
    ValidateNickname();
    const std::string name = UsernameInput ? UsernameInput->GetText() : "";
    // A name that is empty, or that the rule reduced to nothing, sends no request and leaves the
    // panel open.
    if (name.empty())
        return;
    Managers::Instance()->Http()->SetUsername(
        name, [self = Ref<SetProfileSettings>(this), name](const HttpResponseResult& result, bool success) {
            if (!self)
                return;
            if (success) {
                self->ShowHints(false);
                if (self->UsernameLabel)
                    self->UsernameLabel->SetText(name);
                self->_needToUpdateProfile = true;
                // A name has now been changed at least once, so UsernameButton is right without
                // consulting the stored count.
                SetActive(self->ChangeUsername, false);
                SetActive(self->FirstUsernameButton, false);
                SetActive(self->UsernameButton, true);
            } else if (result.Error.Code == RefusedName) {
                // The refused text is replaced by the stored name, and the panel stays open for
                // another try.
                if (self->UsernameInput)
                    self->UsernameInput->SetTextWithoutNotify(Preferences().GetUserRating().Username());
                self->ShowHints(true);
            } else {
                // Other errors keep the typed text, so the user can press OK again.
                self->ShowHints(false);
            }
        });
}

// Called by the flag picker. The old flag stays on screen until the back end accepts the new
// country.
void SetProfileSettings::SetFlag(const std::string& countryCode) {
    Managers::Instance()->Http()->SetCountry(
        countryCode, [self = Ref<SetProfileSettings>(this), countryCode](const HttpResponseResult&, bool success) {
            if (!self || !success)
                return;
            self->ShowFlag(countryCode);
            self->_needToUpdateProfile = true;
        });
}

void SetProfileSettings::PickPhoto() {
    // Repeats the condition that locks the button, as this method is public and can be called
    // without it.
    if (Preferences().GetUserRating().BanAvatar)
        return;
    Managers::Instance()->GetImagePicker()->Pick([self = Ref<SetProfileSettings>(this)](const TexturePtr& texture) {
        if (self && texture)
            self->PickImageFinished(texture);
    });
}

void SetProfileSettings::PickImageFinished(const TexturePtr& texture) {
    if (!texture)
        return;
    // Sends the picture itself as PNG bytes, where UpdateAvatar sends an address. The callback
    // keeps the texture, so the accepted photo is shown without loading it back.
    Managers::Instance()->Http()->SetAvatar(
        std::optional<Bytes>(EncodePng(*texture)),
        [self = Ref<SetProfileSettings>(this), texture](const HttpResponseResult& result, bool success) {
            QDebug::Log(std::string("ProfileSettings PickImageFinished Success: ") + (success ? "True" : "False"));
            // The result is logged before self is checked, so it is recorded even when the block
            // is gone.
            if (success) {
                if (!self)
                    return;
                if (self->Avatar)
                    self->Avatar->Normalize(texture);
                self->_needToUpdateProfile = true;
                return;
            }
            QDebug::Log("ProfileSettings PickImageFinished Error.Code: " + std::to_string(result.Error.Code));
            if (result.Error.Code == RefusedAvatar)
                QDebug::Log("BAD BAD BAD Avatar");
        });
}

void SetProfileSettings::UpdateAvatar(const std::string& photoUrl) {
    Managers::Instance()->Http()->SetAvatar(
        photoUrl, [self = Ref<SetProfileSettings>(this), photoUrl](const HttpResponseResult& result, bool success) {
            if (!self || !self->Avatar)
                return;
            if (success) {
                ImagesLoaderManager::Instance()->LoadImg(photoUrl, self->Avatar.Get(), true);
                self->_needToUpdateProfile = true;
            } else if (result.Error.Code == RefusedAvatar) {
                // A refused photo brings back the stored picture, if there is one.
                const std::string thumb = Preferences().GetUserRating().AvatarThumb();
                if (HasPicture(thumb))
                    ImagesLoaderManager::Instance()->LoadImg(thumb, self->Avatar.Get(), true);
            }
        });
}

void SetProfileSettings::ChangeLanguage(int value) {
    // The dropdown position is cast straight to QLanguage, so the order of the entries must follow
    // the enum's values.
    Preferences().SetCurrentLanguage(static_cast<QLanguage>(value));
}

void SetProfileSettings::UpdateLanguageValue() {
    if (LanguageDropdown)
        LanguageDropdown->SetValue(static_cast<int>(Preferences().CurrentLanguage()));
}

void SetProfileSettings::CopyIdToClipboard() {
    // Copies what the label shows, so the user gets the same id, public or internal, that is on
    // screen.
    if (UserIdLabel)
        Service<Clipboard>().SetText(UserIdLabel->GetText());
}

void SetProfileSettings::LogOut() {
    // Signs out first, so that the authorization scene is not loaded with the user still signed
    // in.
    Managers::Instance()->Auth()->SignOut();
    Managers::Instance()->Scenes()->LoadScene(SceneNames::Authorization);
}

} // namespace qv
