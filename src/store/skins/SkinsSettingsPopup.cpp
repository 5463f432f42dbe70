/*
 * Closes the frame preview on showing as well as on hiding, so the popup opens on its pages
 * however it was left; a missing view or currency bar is skipped.
 */
#include "store/skins/SkinsSettingsPopup.h"

#include "store/show/CurrencyBar.h"

namespace qv {

void SkinsSettingsPopup::Show() {
    if (InfAvatarFramesView)
        InfAvatarFramesView->HideBigPreview();
    if (CurrencyBar::Instance)
        CurrencyBar::Instance->Show();
}

void SkinsSettingsPopup::Show(const PopupArgsPtr&) {
    Show();
}

void SkinsSettingsPopup::Hide() {
    if (InfAvatarFramesView)
        InfAvatarFramesView->HideBigPreview();
    if (CurrencyBar::Instance)
        CurrencyBar::Instance->Hide();
}

} // namespace qv
