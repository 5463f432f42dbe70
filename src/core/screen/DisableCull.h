#pragma once

#include "platform/graphics/Camera.h"

namespace qv {

// While enabled, keeps the camera on its object from culling anything near the table, in front of it or behind.
class DisableCull : public platform::Component {
public:
    void PreCullAdjustFOV(platform::Camera& camera);
    void PreRenderAdjustFOV(platform::Camera& camera);

private:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPreCull();

    platform::Ref<platform::Camera> thisCamera;
};

} // namespace qv
