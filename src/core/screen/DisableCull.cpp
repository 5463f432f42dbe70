/*
 * Widens what one camera takes in while culling and restores its view for drawing. Enabling finds
 * the camera and subscribes to the events before culling and before rendering; the `OnPreCull`
 * message replaces the culling matrix, and disabling undoes both.
 */
#include "core/screen/DisableCull.h"

#include "platform/graphics/Cameras.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

namespace {

constexpr float CullingFieldOfView = 70;
constexpr float RenderingFieldOfView = 60;
constexpr float Near = 0.001f;
constexpr float Reach = 99999;

} // namespace

void DisableCull::PreCullAdjustFOV(Camera& camera) {
    // The events report other cameras too, which must keep their own view.
    if (&camera == thisCamera)
        camera.FieldOfView = CullingFieldOfView;
}

// Leaves the camera at 60 after each render, so a field of view set elsewhere does not last.
void DisableCull::PreRenderAdjustFOV(Camera& camera) {
    if (&camera == thisCamera)
        camera.FieldOfView = RenderingFieldOfView;
}

void DisableCull::DeclareMethods(MethodTable& methods) const {
    methods.Add("OnPreCull", &DisableCull::OnPreCull);
}

void DisableCull::OnEnable() {
    thisCamera = GetComponent<Camera>();
    Service<Cameras>().PreCull.Subscribe(this, &DisableCull::PreCullAdjustFOV);
    Service<Cameras>().PreRender.Subscribe(this, &DisableCull::PreRenderAdjustFOV);
}

void DisableCull::OnDisable() {
    Service<Cameras>().PreCull.Unsubscribe(this);
    Service<Cameras>().PreRender.Unsubscribe(this);
    // Without the reset the camera would go on culling with the last matrix set here.
    if (thisCamera)
        thisCamera->ResetCullingMatrix();
}

void DisableCull::OnPreCull() {
    if (!thisCamera || !IsActiveAndEnabled()) // Messages reach disabled components too.
        return;
    // An orthographic box 199998 units wide and high, built on the camera's own view.
    thisCamera->SetCullingMatrix(Matrix4::Ortho(-Reach, Reach, -Reach, Reach, Near, Reach) *
                                 Matrix4::Translate(GetTransform().Forward() * (-Reach / 2)) *
                                 thisCamera->WorldToCameraMatrix());
}

} // namespace qv
