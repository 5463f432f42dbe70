#pragma once

#include "core/popups/PopupType.h"
#include "platform/scene/Component.h"

namespace qv {

// What a button is wired to in order to open a popup. One that needs a signed-in user is refused without.
class PopupShow : public platform::Component {
public:
    PopupType type;

    explicit PopupShow(PopupType popupType = PopupType::None) : type(popupType) {}

    void Show();
    void ShowImmediately();
    void ShowStoreGemsTab();

    // True, after opening the popup that says why, when nobody is signed in.
    static bool ShowError();

private:
    bool NeedsUser() const;
};

} // namespace qv
