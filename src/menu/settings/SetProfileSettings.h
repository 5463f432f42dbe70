/*
 * Declares a component whose widgets are assigned from outside and whose public methods serve as
 * their handlers. Opening it refreshes the widgets from stored data; closing it passes on whether
 * anything was changed. Most widget references are checked before use, so a layout may omit some
 * of them.
 */
#pragma once

#include "accounts/welcome/PickFlag.h"
#include "core/images/SpriteDictionary.h"
#include "core/images/SpriteNormalizer.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"

namespace qv {

// The profile block of the settings: name, country and photo, the language, the user id to copy and the log-out.
// A change reaches the back end first; the own-profile block is asked to redraw when this block closes.
class SetProfileSettings : public platform::Component {
public:
    // Error codes in the back end's reply that are handled apart from other failures: the first
    // brings back the old name with a warning, the second the old picture.
    static constexpr int RefusedName = 14;
    static constexpr int RefusedAvatar = 101;

    // The qv:: prefix is needed because the member has the same name as its type.
    platform::Ref<qv::PickFlag> PickFlag;
    platform::Ref<SpriteDictionary> FlagsDictionary;
    platform::Ref<SpriteNormalizer> Avatar;
    platform::Ref<platform::Image> CountryImage;
    platform::Ref<platform::Text> UsernameLabel;
    platform::Ref<platform::Text> UserIdLabel;
    platform::Ref<platform::InputField> UsernameInput;
    platform::Ref<platform::Button> FirstUsernameButton;
    platform::Ref<platform::Button> UsernameButton;
    // The whole editing panel, not a button; it holds the input, the hints, OK and Cancel.
    platform::Ref<platform::GameObject> ChangeUsername;
    platform::Ref<platform::Button> UsernameOkButton;
    platform::Ref<platform::Button> UsernameCancelButton;
    platform::Ref<platform::GameObject> HintOnce;
    platform::Ref<platform::GameObject> HintPfofane;
    platform::Ref<platform::Button> PickAvatarButton;
    platform::Ref<platform::Dropdown> LanguageDropdown;

    void ShowChangeUsername();
    void SetUsername();
    void CancelUsernameEditing();
    void OnChangedUserName();
    void OnEndEditingUserName();
    void ValidateNickname();
    void SetFlag(const std::string& countryCode);
    void PickPhoto();
    // Uploads the chosen texture; a null one is ignored.
    void PickImageFinished(const platform::TexturePtr& texture);
    void UpdateAvatar(const std::string& photoUrl);
    void ChangeLanguage(int value);
    void UpdateLanguageValue();
    void CopyIdToClipboard();
    void LogOut();

    bool NeedToUpdateProfile() const { return _needToUpdateProfile; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetInformation();
    void SetUsernameButtons();
    void SetAvatarButton();
    void ShowHints(bool offensive);
    void ShowFlag(const std::string& countryCode);

    // Set only by successful name, country or photo requests, not by a language change.
    bool _needToUpdateProfile = false;
};

} // namespace qv
