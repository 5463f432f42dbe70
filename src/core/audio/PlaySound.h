#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace qv {

// A sound for controls and animation events to play. An empty name plays the usual click.
class PlaySound : public platform::Component {
public:
    std::string clipName;

    void PlayClip() { PlayClip(clipName); }
    void PlayClip(const std::string& name);
    void PlayClipFromAnimation() { PlayClip(); }

private:
    void DeclareMethods(platform::MethodTable& methods) const override;
};

} // namespace qv
