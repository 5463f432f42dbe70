/*
 * Plays a popup's sound by name through the audio manager, if the managers exist.
 */
#include "core/popups/PopupSound.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"

namespace qv {

void PlayPopupSound(const std::string& name) {
    // An empty string has no such character either, so an animation without a clip can call this
    // unchecked.
    if (name.find_first_not_of(" \t\r\n") == std::string::npos)
        return;
    if (Managers* managers = Managers::Instance())
        managers->Audio()->PlaySound(name);
}

} // namespace qv
