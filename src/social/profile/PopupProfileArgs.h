#pragma once

#include "core/popups/PopupArgs.h"

#include <string>

namespace qv {

// Opens the profile popup on one user.
struct PopupProfileArgs : PopupArgs {
    explicit PopupProfileArgs(std::string uid) : Uid(std::move(uid)) {}

    std::string Uid;
};

} // namespace qv
