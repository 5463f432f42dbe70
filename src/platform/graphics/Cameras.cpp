#include "platform/graphics/Cameras.h"

#include "platform/scene/GameObject.h"

namespace qv::platform {

void Cameras::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Layout)
        return;
    for (Camera* camera : std::vector(All())) {
        if (!camera->IsActiveAndEnabled())
            continue;
        camera->GetGameObject().SendMessage("OnPreCull");
        PreCull.Raise(*camera);
        PreRender.Raise(*camera);
    }
}

} // namespace qv::platform
