#pragma once

#include "core/popups/small/SmallMessagePopupArgs.h"
#include "platform/ui/Text.h"

namespace qv {

// Fills the message box.
class SmallMessagePopup : public platform::Component {
public:
    platform::Ref<platform::Text> Title;
    platform::Ref<platform::Text> Label;

    // Wired to the popup's `OnShow`. Anything but a `SmallMessagePopupArgs` leaves the box empty.
    void Show(const PopupArgsPtr& args) {
        const auto* message = dynamic_cast<const SmallMessagePopupArgs*>(args.get());
        Title->SetText(message ? message->Title : "");
        Label->SetText(message ? message->Message : "");
    }
};

} // namespace qv
