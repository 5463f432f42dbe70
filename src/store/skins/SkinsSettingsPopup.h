#pragma once

#include "core/popups/PopupArgs.h"
#include "store/skins/InfAvatarFramesView.h"

namespace qv {

// The content of the skins popup: whenever it shows or hides, the frame preview closes, and the currency bar comes
// with it.
class SkinsSettingsPopup : public platform::Component {
public:
    platform::Ref<qv::InfAvatarFramesView> InfAvatarFramesView;

    void Show();
    void Show(const PopupArgsPtr& args);
    void Hide();
};

} // namespace qv
