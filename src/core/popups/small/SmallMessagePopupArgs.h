/*
 * Carries a title and a message, taken by value and moved in, to the popup that shows them.
 */
#pragma once

#include "core/popups/PopupArgs.h"

#include <string>

namespace qv {

struct SmallMessagePopupArgs : PopupArgs {
    std::string Title;
    std::string Message;

    SmallMessagePopupArgs(std::string title, std::string message)
        : Title(std::move(title)), Message(std::move(message)) {}
};

} // namespace qv
