/*
 * Gives the base popup its RestoreProfile type and adds nothing else.
 */
#pragma once

#include "core/popups/Popup.h"

namespace qv {

class RestoreProfilePopup : public Popup {
public:
    RestoreProfilePopup() : Popup(PopupType::RestoreProfile) {}
};

} // namespace qv
