/*
 * Plays a named sound when the call delayed by OnEnable comes due, and can stop it on disabling.
 */
#include "core/audio/PlaySoundAuto.h"

#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"

namespace qv {

void PlaySoundAuto::PlaySound() {
    Managers::Instance()->Audio()->PlaySound(clipName);
}

// The name must equal the one that OnEnable gives to Invoke.
void PlaySoundAuto::DeclareMethods(platform::MethodTable& methods) const {
    methods.Add("PlaySound", &PlaySoundAuto::PlaySound);
}

void PlaySoundAuto::OnDisable() {
    Managers* managers = autoStop ? Managers::Existing() : nullptr; // The client may be shutting down.
    if (AudioManager* audio = managers ? managers->Audio() : nullptr)
        audio->StopSound(clipName);
}

} // namespace qv
