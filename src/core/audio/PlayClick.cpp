/*
 * Looks up the audio manager anew on each click and picks the sound by whether a name is set.
 */
#include "core/audio/PlayClick.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"

namespace qv {

void PlayClick::OnPointerClick(const platform::PointerEvent&) {
    AudioManager& audio = *Managers::Instance()->Audio();
    if (clipName.empty())
        audio.PlaySound(AudioManager::ClickSound, volume);
    else
        audio.PlaySound(clipName);
}

} // namespace qv
