#pragma once

#include "platform/base/Event.h"

#include <memory>

namespace qv {

// Base of the records handed to a popup when it is shown or updated.
struct PopupArgs {
    virtual ~PopupArgs() = default;
};

// May be null. Shared, so that a popup can keep its record.
using PopupArgsPtr = std::shared_ptr<const PopupArgs>;

using PopupEvent = platform::Event<const PopupArgsPtr&>;

} // namespace qv
