/*
 * Passes a name on to the audio manager, with the usual click in place of an empty one.
 */
#include "core/audio/PlaySound.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"

namespace qv {

void PlaySound::PlayClip(const std::string& name) {
    Managers::Instance()->Audio()->PlaySound(name.empty() ? AudioManager::ClickSound : name);
}

void PlaySound::DeclareMethods(platform::MethodTable& methods) const {
    methods.Add("PlayClipFromAnimation", &PlaySound::PlayClipFromAnimation);
}

} // namespace qv
