/*
 * Draws a cast as one black quad whose alpha comes from the opacity, the tint and the texture. The
 * scene view places it with `ToWorld` and then calls `Draw`.
 */
#include "platform/render/Projector.h"

#include "platform/Engine.h"
#include "platform/scene/Description.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LiveSet.h"

namespace qv::platform {

Rect Projector::LocalRect() const {
    // A size of 100 with an aspect ratio of 1.5 gives a cast of 300 x 200 that starts at (-150,
    // -100).
    const Vector2 half{OrthographicSize * AspectRatio, OrthographicSize};
    return Rect::From(-half, half * 2);
}

Affine Projector::ToWorld() const {
    const Transform& transform = GetTransform();
    const Vector3 angles = transform.EulerAngles();
    // One angle is kept and the other two are dropped, so a tilted object still casts a quad that
    // faces the viewer.
    const float turn = Axes == Setup::AlongZ ? angles.z : -angles.y;
    return Affine::FromPose(transform.Position(), {0, 0, turn}, Vector3::All(1));
}

void Projector::Draw(DrawList& frame, const Affine& toScreen) const {
    if (Opacity <= 0)
        return;
    Mesh& mesh = *_mesh; // Kept, so that a frame allocates nothing.
    mesh.Clear();
    const Rect uv = Rect::From(Material.TextureOffset, Material.TextureScale);
    mesh.AddQuad(LocalRect(), Color::Black().WithAlpha(Opacity * Material.Tint.a), uv);
    frame.Add(mesh, Material.MainTexture, {toScreen});
}

std::string Projector::Describe() const {
    return Description()
        .Quote("texture", Material.MainTexture ? Material.MainTexture->Name : "")
        .Add("opacity", Opacity);
}

void Projector::OnEnable() {
    Service<LiveSet<Projector>>().Add(*this);
}

void Projector::OnDisable() {
    Service<LiveSet<Projector>>().Remove(*this);
}

} // namespace qv::platform
