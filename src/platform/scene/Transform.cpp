/*
 * Works out world poses by walking up the parents on each call. Only local values are stored, so
 * nothing has to be refreshed when a parent moves or changes. World setters turn their target into
 * the parent's space and store the result. Positions go through the virtual local getter and
 * setter, so a subclass that overrides them is respected here too.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

#include <numbers>
#include <sstream>

namespace qv::platform {

namespace {

Vector3 Normalize(Vector3 angles) {
    return {NormalizeAngle(angles.x), NormalizeAngle(angles.y), NormalizeAngle(angles.z)};
}

// Per axis; `fallback` where the divisor is 0.
Vector3 Divide(Vector3 value, Vector3 divisor, Vector3 fallback) {
    return {divisor.x != 0 ? value.x / divisor.x : fallback.x, divisor.y != 0 ? value.y / divisor.y : fallback.y,
            divisor.z != 0 ? value.z / divisor.z : fallback.z};
}

} // namespace

Transform* Transform::ParentTransform() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetLocalEulerAngles(Vector3 angles) {
    _angles = Normalize(angles);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * LocalRotation() : LocalRotation();
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = ParentTransform();
    _angles = (parent ? parent->Rotation().Inverse() * rotation : rotation).ToEuler();
}

void Transform::SetEulerAngles(Vector3 angles) {
    if (ParentTransform())
        SetRotation(Quaternion::FromEuler(angles));
    else
        SetLocalEulerAngles(angles);
}

Vector3 Transform::WorldScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->WorldScale() * _scale : _scale;
}

void Transform::SetWorldScale(Vector3 scale) {
    const Transform* parent = ParentTransform();
    // With a parent scale of 2, a wanted 3 is stored as 1.5. On an axis where the parent's scale
    // is 0 no value would do, so the present one stays.
    _scale = parent ? Divide(scale, parent->WorldScale(), _scale) : scale;
}

void Transform::SetUp(Vector3 direction) {
    // A turn by angle a takes the y axis to (-sin a, cos a), hence the swapped arguments and the
    // minus sign. The direction (1, 0) gives -90 degrees and (0, 1) gives 0.
    SetEulerAngles({0, 0, std::atan2(-direction.x, direction.y) * 180 / std::numbers::pi_v<float>});
}

Affine Transform::LocalToWorld() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = ParentTransform();
    // The steps of `LocalToWorld` are undone in the opposite order: the parents first, then the
    // position, the turn and the scale.
    const Vector3 offset = (parent ? parent->InverseTransformPoint(world) : world) - LocalPosition();
    const Affine turn = Affine::FromPose({}, _angles, Vector3::All(1));
    // The axes have length 1 and are square to each other, so dot products undo the turn. For an
    // object turned 90 degrees about z with scale 2, the offset (0, 4, 0) gives (2, 0, 0).
    return Divide({offset.Dot(turn.X), offset.Dot(turn.Y), offset.Dot(turn.Z)}, _scale, {});
}

Affine Transform::WorldRotation() const {
    const Transform* parent = ParentTransform();
    // Built with scale 1 at every level, so the axes keep their length whatever the scales are.
    const Affine own = Affine::FromPose({}, _angles, Vector3::All(1));
    return parent ? parent->WorldRotation() * own : own;
}

std::string Transform::Describe() const {
    std::ostringstream text;
    const auto add = [&](const char* name, Vector3 value, Vector3 usual) {
        // Values at their default are left out, so an untouched transform gives an empty text.
        if (value != usual)
            text << (text.tellp() > 0 ? " " : "") << name << '=' << value.x << ',' << value.y << ',' << value.z;
    };
    add("position", LocalPosition(), {});
    add("angles", _angles, {});
    add("scale", _scale, Vector3::All(1));
    return text.str();
}

} // namespace qv::platform
