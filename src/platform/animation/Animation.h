#pragma once

#include "platform/animation/ClipPlayer.h"

namespace qv::platform {

// Plays its clips when told to.
class Animation : public ClipPlayer {
public:
    using ClipPlayer::Stop;
};

} // namespace qv::platform
