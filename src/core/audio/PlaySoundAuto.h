#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace qv {

// Plays a sound `time` seconds after it is enabled.
class PlaySoundAuto : public platform::Component {
public:
    std::string clipName;
    float time = 0;
    bool autoStop = false; // Being disabled stops the sound.

    void PlaySound();

private:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnEnable() override { Invoke("PlaySound", time); }
    void OnDisable() override;
};

} // namespace qv
