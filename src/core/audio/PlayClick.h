#pragma once

#include "platform/input/Handlers.h"
#include "platform/scene/Component.h"

#include <string>

namespace qv {

// Plays a sound when its object is clicked.
class PlayClick : public platform::Component, public platform::PressHandler {
public:
    std::string clipName; // Empty: the usual click.
    float volume = 1;     // Of the usual click only.

    void OnPointerClick(const platform::PointerEvent&) override;
};

} // namespace qv
