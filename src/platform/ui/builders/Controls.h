#pragma once

#include "platform/ui/builders/Graphics.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/ToggleGroup.h"

namespace qv::platform::ui {

// Its text is the child "Label".
Button& AddButton(Parent parent, std::string name, const Place& place, const Caption& caption,
                  Color color = Theme::Primary);

// Nothing but a sprite.
Button& AddIconButton(Parent parent, std::string name, const Place& place, std::string_view sprite,
                      Color color = Theme::Text);

// Turns a graphic that is already there into a button.
Button& MakeButton(Graphic& face);

// A check box or, with a group, a radio button; its text is the child "Label".
Toggle& AddToggle(Parent parent, std::string name, const Place& place, const Caption& caption,
                  ToggleGroup* group = nullptr);

Slider& AddSlider(Parent parent, std::string name, const Place& place, float min = 0, float max = 1);

// While it is open, the options are "List/Items/Item 0" and so on.
Dropdown& AddDropdown(Parent parent, std::string name, const Place& place, std::vector<std::string> options);

// `Field` may be a class derived from `InputField`.
void FurnishInputField(InputField& field, const Caption& placeholder);
template <std::derived_from<InputField> Field = InputField>
Field& AddInputField(Parent parent, std::string name, const Place& place, const Caption& placeholder = {}) {
    auto& field = Add<Field>(parent, std::move(name), place);
    FurnishInputField(field, placeholder);
    return field;
}

} // namespace qv::platform::ui
