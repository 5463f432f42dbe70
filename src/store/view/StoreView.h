#pragma once

#include "core/popups/PopupArgs.h"
#include "store/view/StoreAnimations.h"

namespace qv {

// The store popup's content: opens on the pane that its arguments name.
class StoreView : public platform::Component {
public:
    platform::Ref<StoreAnimations> Animations;

    // Bound to the popup's show event.
    void Show(const PopupArgsPtr& args);

    void ShowTab1();
    void ShowTab2();
    void ShowTab3();
};

} // namespace qv
