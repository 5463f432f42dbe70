#pragma once

#include "core/popups/PopupArgs.h"

#include <memory>

namespace qv {

// The store's record; the core only carries it.
struct UserSpecialOffer;

struct SpecialOfferPopupArgs : PopupArgs {
    bool AutoShow = false; // Opened by the client, not by the user.
    std::shared_ptr<const UserSpecialOffer> UserOffer;
};

} // namespace qv
