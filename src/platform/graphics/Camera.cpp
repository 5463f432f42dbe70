/*
 * Turns an object's pose and an orthographic size into the transforms between world, screen and
 * clip space, and tests shapes against the view. WorldToView is the base of both the screen
 * mapping and the camera matrix. Nothing is cached but a replaced culling matrix. Enabling and
 * disabling keep the Cameras service, which Main searches, up to date.
 */
#include "platform/graphics/Camera.h"

#include "platform/graphics/Cameras.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Description.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace qv::platform {

Camera* Camera::Main() {
    const auto& cameras = Service<Cameras>().All();
    for (Camera* camera : cameras)
        if (camera->GetGameObject().Tag() == MainTag)
            return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

Vector2 Camera::ScreenSize() {
    return Service<Screen>().Size();
}

Affine Camera::WorldToView() const {
    const Transform& pose = GetTransform();
    const Vector3 right = pose.Right();
    const Vector3 up = pose.Up();
    const Vector3 forward = pose.Forward();
    Affine view{.X = {right.x, up.x, forward.x}, .Y = {right.y, up.y, forward.y}, .Z = {right.z, up.z, forward.z}};
    // The axes must be set first, as MapVector turns the position by them. The negated result
    // takes the camera's own position to zero.
    view.Origin = -view.MapVector(pose.Position());
    return view;
}

Affine Camera::WorldToViewport(Vector2 pixels) const {
    // The height alone sets the scale: 1280 pixels at size 320 give 1280 / 640 = 2 pixels a unit,
    // on both axes.
    const float scale = pixels.y / (2 * OrthographicSize);
    return Affine::FromPose(Vector3::From(pixels / 2), {}, {scale, scale, 1}) * WorldToView();
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform& pose = GetTransform();
    const Vector2 offset = (screen.XY() - ScreenSize() / 2) * (2 * OrthographicSize / ScreenSize().y);
    return pose.Position() + pose.Right() * offset.x + pose.Up() * offset.y + pose.Forward() * screen.z;
}

Matrix4 Camera::WorldToCameraMatrix() const {
    return Matrix4::From(Affine{.Z = {0, 0, -1}} * WorldToView());
}

Matrix4 Camera::ProjectionMatrix() const {
    const float halfWidth = OrthographicSize * ScreenSize().x / ScreenSize().y;
    return Matrix4::Ortho(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClip, FarClip);
}

bool Camera::Culls(std::span<const Vector3> corners) const {
    const Matrix4 culling = CullingMatrix();
    // All corners must be beyond the same side. Corners at x = -2 and x = 2 are both outside, yet
    // the shape may cross the view, so it is kept. No corners at all count as culled.
    const auto allBeyond = [&](Vector3 side) {
        return std::ranges::all_of(corners, [&](Vector3 corner) { return culling.MapPoint(corner).Dot(side) > 1; });
    };
    for (const Vector3 axis : {Vector3{1, 0, 0}, {0, 1, 0}, {0, 0, 1}})
        if (allBeyond(axis) || allBeyond(-axis))
            return true;
    return false;
}

std::string Camera::Describe() const {
    return Description().Add("size", OrthographicSize);
}

void Camera::OnEnable() {
    Service<Cameras>().Add(*this);
}

void Camera::OnDisable() {
    Service<Cameras>().Remove(*this);
}

} // namespace qv::platform
