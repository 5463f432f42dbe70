#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/popups/PopupArgs.h"
#include "core/records/HttpResponseResult.h"
#include "core/selection/dropdown/GameDropdown.h"
#include "platform/base/Bytes.h"
#include "platform/base/Event.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/InputField.h"

#include <optional>
#include <string>

namespace qv {

class UserRating;

// The welcome popup of a new account: shows the name and public id that the back end gave it, and sends a changed
// name or a picked picture.
class WelcomeSettings : public platform::Component {
public:
    static constexpr platform::Color NeutralHint{0.8f, 0.8f, 0.8f, 0.439f};
    static constexpr platform::Color RefusedHint{0.894f, 0, 0, 0.439f};

    platform::Ref<platform::InputField> UsernameInput;
    platform::Ref<SpriteNormalizer> AvatarRegistration;
    platform::Ref<platform::Text> ProfaneUsernameHint;
    platform::Ref<platform::Text> UsernameText;
    platform::Ref<platform::Text> UserIdText;
    platform::Ref<GameDropdown> LanguageDropdown;

    // After a successful update, for the menu's own profile block.
    platform::Event<> ProfileUpdated;

    void Show(const PopupArgsPtr& args);
    void Confirm();
    void LoadAvatar();
    void ChangeLanguage(int value);
    void OnChangedUserName();
    void OnEndEditingUserName();
    void Hide(bool dataChanged);

    // The popup as the profile fills it.
    void Fill(const UserRating& profile);

protected:
    void Start() override;

private:
    void OnUpdated(const HttpResponseResult& result, bool success);
    void SetHint(platform::Color color);

    std::string _usernameInitial;
    std::optional<platform::Bytes> _avatar;
};

} // namespace qv
