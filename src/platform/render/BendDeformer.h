#pragma once

#include "platform/math/Affine.h"
#include "platform/scene/Component.h"

#include <optional>

namespace qv::platform {

// Where each point of a flat sheet goes when it is curled.
struct Bend {
    Affine Gizmo;
    float Radius = 0;
    bool Region = false;
    float From = 0;
    float To = 0;

    Vector3 Map(Vector3 point) const;

    bool operator==(const Bend&) const = default;
};

// While enabled, curls the `MeshRenderer` of its object around the gizmo's y axis, without stretching it.
class BendDeformer : public Component {
public:
    // Degrees from one end of the sheet (or of the region) to the other. A positive angle curls towards the gizmo's z.
    float Angle = 0;

    // In the object's own space. The sheet stays where it is along the line through the gizmo.
    Vector3 GizmoPosition;
    Vector3 GizmoRotation;

    // With a region, only the stretch between these distances along the gizmo's x axis curves.
    bool Region = false;
    float From = 0;
    float To = 0;

    // How the flat `sheet` is curled; none when it stays flat.
    std::optional<Bend> Deformation(const Rect& sheet) const;
};

} // namespace qv::platform
