#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace qv::platform {

// A rectangle in the world that the pointer can hit while it is enabled.
class BoxCollider2D : public Component {
public:
    // In the object's own space.
    Vector2 Size{1, 1};
    Vector2 Offset;

    // Seen along z.
    bool Contains(Vector2 worldPoint) const;

    // The enabled collider with the smallest z at a point; of equals, the one enabled last.
    static BoxCollider2D* OverlapPoint(Vector2 worldPoint);

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace qv::platform
