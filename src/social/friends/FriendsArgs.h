#pragma once

#include "core/popups/PopupArgs.h"

namespace qv {

// Opens the friends popup on a tab: 0 the friends list, 1 the invitations; any other keeps the current tab.
struct FriendsArgs : PopupArgs {
    explicit FriendsArgs(int tab = 0) : Tab(tab) {}
    int Tab;
};

} // namespace qv
