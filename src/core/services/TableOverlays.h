#pragma once

#include "platform/scene/Component.h"

namespace qv {

// What the core needs of the card table's overlay coordinator, which derives from this and sets `Instance`.
class TableOverlays : public platform::Component {
public:
    // Null away from the table.
    static inline platform::Ref<TableOverlays> Instance;

    virtual void HideImmediatelyChats() = 0;
    // The table's own store: its menu's store panel, opened alone.
    virtual void ShowStore() = 0;
};

} // namespace qv
