#pragma once

#include "platform/scene/Component.h"

namespace qv {

// What the table needs of the send-gift dialog, which the chat provides.
class TableGiftDialog : public platform::Component {
public:
    virtual void HideImmediately() = 0;
    virtual void Minimize() = 0;
    virtual void Maximize() = 0;

    // Open and not minimized.
    virtual bool CoversTable() const { return false; }
};

} // namespace qv
