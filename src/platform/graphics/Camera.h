#pragma once

#include "platform/math/Matrix4.h"
#include "platform/scene/Component.h"

#include <optional>
#include <span>

namespace qv::platform {

// An orthographic view of the world, along its object's z axis. Its object's scale is ignored.
class Camera : public Component {
public:
    static constexpr const char* MainTag = "MainCamera";

    float OrthographicSize = 320; // Half the visible height.
    float NearClip = 0.3f;
    float FarClip = 10000;
    float FieldOfView = 60; // Does not change an orthographic view.

    // The oldest enabled camera whose object has `MainTag`, else the oldest enabled one, else null.
    static Camera* Main();

    // On the screen x and y are pixels and z is the distance in front of the camera.
    Affine WorldToScreen() const { return WorldToViewport(ScreenSize()); }
    Affine WorldToViewport(Vector2 pixels) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return WorldToScreen().MapPoint(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // Both follow the camera's pose and size at all times. Camera space looks along -z.
    Matrix4 WorldToCameraMatrix() const;
    Matrix4 ProjectionMatrix() const;

    // Takes what is worth drawing into -1..1: the view itself, unless it has been replaced.
    Matrix4 CullingMatrix() const { return _culling ? *_culling : ProjectionMatrix() * WorldToCameraMatrix(); }
    void SetCullingMatrix(const Matrix4& matrix) { _culling = matrix; }
    void ResetCullingMatrix() { _culling.reset(); }

    // Whether a shape with these world corners lies wholly beyond one side of the culling volume.
    bool Culls(std::span<const Vector3> corners) const;

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static Vector2 ScreenSize();
    Affine WorldToView() const;

    std::optional<Matrix4> _culling;
};

} // namespace qv::platform
