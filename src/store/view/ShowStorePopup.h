#pragma once

#include "core/popups/PopupController.h"
#include "core/popups/PopupStoreArgs.h"

namespace qv {

// On a button: opens the store on its tab.
class ShowStorePopup : public platform::Component {
public:
    int Tab = 1;

    void ShowStore() {
        if (PopupController::Instance)
            PopupController::Instance->ShowPopup(PopupType::Shop, std::make_shared<PopupStoreArgs>(Tab));
    }
};

} // namespace qv
