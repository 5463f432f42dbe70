#include "platform/graphics/Cameras.h"

#include "platform/scene/GameObject.h"

namespace qv::platform {

void Cameras::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Layout)
        return;
    _live = All(); // A copy, as the messages may switch cameras on or off; it keeps its room for the next frame.
    for (Camera* camera : _live) {
        if (!camera->IsActiveAndEnabled())
            continue;
        camera->GetGameObject().SendMessage("OnPreCull");
        PreCull.Raise(*camera);
        PreRender.Raise(*camera);
    }
}

} // namespace qv::platform
