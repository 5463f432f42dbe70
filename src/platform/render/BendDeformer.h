#pragma once

#include "platform/math/Affine.h"
#include "platform/scene/Component.h"

#include <functional>

namespace qv::platform {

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

    // Where each point of the flat `sheet` goes; empty when it stays flat.
    std::function<Vector3(Vector3)> Deformation(const Rect& sheet) const;
};

} // namespace qv::platform
