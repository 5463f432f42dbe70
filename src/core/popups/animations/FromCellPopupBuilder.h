#pragma once

#include "core/popups/animations/FromCellPopupAnim.h"
#include "platform/ui/builders/Graphics.h"

namespace qv {

// A closed popup that grows into a panel of `size` in the middle of `parent`; a click beside the panel closes it.
// Its content goes under `ContainerGroup`, the child "Container".
FromCellPopupAnim& AddFromCellPopup(platform::ui::Parent parent, std::string name, platform::Vector2 size);

} // namespace qv
