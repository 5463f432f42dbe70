#pragma once

#include "platform/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/LiveSet.h"

namespace qv::platform {

// The enabled cameras. Every frame, with or without a renderer, each one's object gets the message "OnPreCull", then
// `PreCull` and `PreRender` are raised for it.
class Cameras : public LiveSet<Camera>, public FrameService {
public:
    Event<Camera&> PreCull;
    Event<Camera&> PreRender;

    void OnFrame(FramePhase phase) override;

private:
    std::vector<Camera*> _live;
};

} // namespace qv::platform
