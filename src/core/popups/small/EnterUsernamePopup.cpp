/*
 * Enables the apply button only for a valid name, and raises the picked name before it closes the
 * popup.
 */
#include "core/popups/small/EnterUsernamePopup.h"

#include "platform/text/Utf8.h"

namespace qv {

namespace {

constexpr std::size_t ShortestName = 2;
// Accepts one to ten characters, so the minimum is checked apart: "A" matches but is too short,
// while "A." passes.
constexpr const wchar_t* NamePattern = LR"(^[a-zA-Zа-яА-Я][a-zA-Zа-яА-Я\.]{0,9}$)";

} // namespace

bool EnterUsernamePopup::NameIsValid(std::string_view name) {
    // Built on first use and then kept.
    if (!ValidNameRegex)
        CreateValidNameRegex();
    // Decoded first, so that a Cyrillic letter counts as one character and not as two bytes.
    const std::u32string letters = platform::utf8::Decode(name);
    return letters.size() >= ShortestName &&
           std::regex_match(std::wstring(letters.begin(), letters.end()), *ValidNameRegex);
}

void EnterUsernamePopup::ValidateName() {
    ApplyButton->SetInteractable(NameIsValid(UserNameInputField->GetText()));
}

void EnterUsernamePopup::PickUsername() {
    const std::string name = UserNameInputField->GetText();
    // Checked again here, so the result does not depend on the button's state.
    if (!NameIsValid(name))
        return;
    UserNamePicked.Raise(name);
    Hide();
}

void EnterUsernamePopup::CreateValidNameRegex() {
    ValidNameRegex = std::make_shared<std::wregex>(NamePattern);
}

} // namespace qv
