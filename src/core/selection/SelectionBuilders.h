#pragma once

#include "core/selection/SimpleIOSToggle.h"
#include "core/selection/dropdown/GameDropdown.h"
#include "core/selection/picker/EnumPicker.h"
#include "core/selection/tabs/TabGroup.h"
#include "platform/ui/builders/Graphics.h"
#include "platform/ui/controls/Button.h"

#include <string>
#include <vector>

// The selection widgets, put together and wired. Call these from a scene's or a template's builder.
namespace qv {

// The `Button` on the same object flips the switch before its later listeners hear of the click.
SimpleIOSToggle& AddSwitch(platform::ui::Parent parent, std::string name, const platform::ui::Place& place);

struct DropdownChoice {
    int Value = 0;
    platform::ui::Caption Caption;
};

// The list opens over the field and downwards. The field is the button "Field", and the items are
// "List/Items/Item 0" and so on.
GameDropdown& AddGameDropdown(platform::ui::Parent parent, std::string name, const platform::ui::Place& place,
                              GameDropdown::PickType type, const std::vector<DropdownChoice>& choices);

// The closed popup, with the rows "Container/Rows/Row 0" and so on, and the button "Container/OK".
EnumPicker& AddEnumPicker(platform::ui::Parent parent, std::string name, int rows);

// A button that shows the chosen entry and opens `picker`.
EnumPickerData& AddEnumPickerField(platform::ui::Parent parent, std::string name, const platform::ui::Place& place,
                                   EnumPicker& picker, std::vector<EnumPickerData::EnumPickerDataItem> entries);

// For a button that its screen locks while it is the chosen one of a row (a tab, an on/off pair): the chosen one shows
// `color`, the others a darker `color`, instead of the locked button looking faded.
void MarkChosenWhenLocked(platform::Button& button, platform::Color color);

// A tab's head, as a child of its group; `page` is shown while the tab is open.
TabSwitcher& AddTab(TabGroup& group, std::string name, const platform::ui::Place& place,
                    const platform::ui::Caption& caption, platform::GameObject& page, bool isOpen = false);

} // namespace qv
