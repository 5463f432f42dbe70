#pragma once

#include "core/popups/PopupArgs.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace qv {

class PopupShow;

// Why a free room's channel refused the user: codes 1 and 5 with an OK button, 6 (too few chips) with the shop's.
class RoomErrorPopup : public platform::Component {
public:
    platform::Ref<platform::Text> Message;
    platform::Ref<platform::GameObject> OkButtonGO;
    platform::Ref<platform::GameObject> ShopButtonGO;
    platform::Ref<PopupShow> ShopPopup;

    void Show(const PopupArgsPtr& args);
    // Opens the store, or closes the popup while the scene has none.
    void OpenShop();
};

} // namespace qv
