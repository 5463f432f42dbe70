#pragma once

#include "platform/math/Affine.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Component.h"

namespace qv::platform {

// An object's pose: x to the right, y up, and a smaller z nearer the viewer.
class Transform : public Component {
public:
    virtual Vector3 LocalPosition() const { return _position; }
    virtual void SetLocalPosition(Vector3 position) { _position = position; }
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    // Degrees, applied about z, then x, then y. Local angles read back as they were set, brought into [0, 360).
    Vector3 LocalEulerAngles() const { return _angles; }
    void SetLocalEulerAngles(Vector3 angles);
    Quaternion LocalRotation() const { return Quaternion::FromEuler(_angles); }
    void SetLocalRotation(const Quaternion& rotation) { _angles = rotation.ToEuler(); }

    // The world rotation is the parent's world rotation times the local one. World angles are that rotation taken
    // apart as `Quaternion::ToEuler` does, so (180, 0, 20) reads (0, 180, 200). Setting them sets the local rotation
    // to the parent's inverse times the target; an object without a parent keeps them as set as its local angles.
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().ToEuler(); }
    void SetEulerAngles(Vector3 angles);

    // The world scale is the per-axis product of the local scales up the tree.
    Vector3 LocalScale() const { return _scale; }
    void SetLocalScale(Vector3 scale) { _scale = scale; }
    Vector3 WorldScale() const;
    void SetWorldScale(Vector3 scale);

    // The object's own axes in the world, of length 1.
    Vector3 Right() const { return WorldRotation().X; }
    Vector3 Up() const { return WorldRotation().Y; }
    Vector3 Forward() const { return WorldRotation().Z; }

    // Turns the object about z so that its y axis points along `direction`.
    void SetUp(Vector3 direction);

    Affine LocalToParent() const { return Affine::FromPose(LocalPosition(), _angles, _scale); }
    Affine LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MapPoint(local); }

    // An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    std::string Describe() const override;

protected:
    Transform* ParentTransform() const;

private:
    Affine WorldRotation() const;

    Vector3 _position;
    Vector3 _angles;
    Vector3 _scale{1, 1, 1};
};

} // namespace qv::platform
