/*
 * Opens and closes a popup by switching its objects on and off, so the timed and the immediate
 * calls do the same.
 */
#pragma once

#include "core/popups/animations/PopupAnim.h"
#include "platform/scene/GameObject.h"

namespace qv {

// No motion at all.
class ImmediatelyPopupAnim : public PopupAnim {
public:
    platform::Ref<platform::GameObject> Blackout; // Optional.
    platform::Ref<platform::GameObject> Content;

    using PopupAnim::Show;
    void ShowImmediately() override { Switch(true); }
    void Show() override { Switch(true); }
    void Hide() override { Switch(false); }
    void HideImmediately() override { Switch(false); }

private:
    // Repeating a call changes nothing. The content must be set; only the blackout may be missing.
    void Switch(bool on) {
        _isOpened = on;
        if (Blackout)
            Blackout->SetActive(on);
        Content->SetActive(on);
    }
};

} // namespace qv
