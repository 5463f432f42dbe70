#include "platform/input/BoxCollider2D.h"

#include "platform/Engine.h"
#include "platform/scene/Description.h"
#include "platform/scene/LiveSet.h"
#include "platform/scene/Transform.h"

namespace qv::platform {

bool BoxCollider2D::Contains(Vector2 worldPoint) const {
    const auto local = GetTransform().LocalToWorld().UnmapPoint(worldPoint);
    return local && Rect::From(Offset - Size / 2, Size).Contains(*local);
}

BoxCollider2D* BoxCollider2D::OverlapPoint(Vector2 worldPoint) {
    BoxCollider2D* nearest = nullptr;
    for (BoxCollider2D* collider : Service<LiveSet<BoxCollider2D>>().All())
        if (collider->Contains(worldPoint) &&
            (!nearest || collider->GetTransform().Position().z <= nearest->GetTransform().Position().z))
            nearest = collider;
    return nearest;
}

std::string BoxCollider2D::Describe() const {
    return Description().Add("width", Size.x).Add("height", Size.y);
}

void BoxCollider2D::OnEnable() {
    Service<LiveSet<BoxCollider2D>>().Add(*this);
}

void BoxCollider2D::OnDisable() {
    Service<LiveSet<BoxCollider2D>>().Remove(*this);
}

} // namespace qv::platform
