/*
 * Carries the number of a store tab as popup arguments; the constructor does not check its range.
 */
#pragma once

#include "core/popups/PopupArgs.h"

namespace qv {

struct PopupStoreArgs : PopupArgs {
    static constexpr int ChipsTab = 1;
    static constexpr int GemsTab = 3;

    int Tab; // 1, 2 or 3.

    explicit PopupStoreArgs(int tab) : Tab(tab) {}
};

} // namespace qv
