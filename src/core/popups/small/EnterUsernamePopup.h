#pragma once

#include "core/popups/Popup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

#include <memory>
#include <regex>
#include <string>
#include <string_view>

namespace qv {

// Asks for a user name.
class EnterUsernamePopup : public Popup {
public:
    platform::Ref<platform::InputField> UserNameInputField;
    platform::Ref<platform::Button> ApplyButton;
    platform::Event<const std::string&> UserNamePicked;

    EnterUsernamePopup() : Popup(PopupType::EnterUsername) {}

    // A Latin or Cyrillic letter (not Ё), then one to nine such letters or dots.
    bool NameIsValid(std::string_view name);

    // Wired to the input's change and to the apply button.
    void ValidateName();
    void PickUsername();

private:
    void CreateValidNameRegex();

    std::shared_ptr<const std::wregex> ValidNameRegex;
};

} // namespace qv
