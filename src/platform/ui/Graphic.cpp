/*
 * Supplies the rectangle, the default quad and the fixed resize for canvas graphics; without a
 * RectTransform the rectangle is empty and a resize does nothing.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/RectTransform.h"

namespace qv::platform {

Rect Graphic::LocalRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->LocalRect() : Rect{};
}

void Graphic::PopulateMesh(Mesh& mesh) const {
    mesh.AddQuad(LocalRect(), DrawColor(), {0, 0, 1, 1});
}

void Graphic::SetFixedSize(Vector2 size) {
    if (RectTransform* rect = GetRectTransform()) {
        // Both anchors meet at the pivot's place between them: 0 and 1 with pivot 0.5 become 0.5.
        rect->AnchorMin = rect->AnchorMax = rect->AnchorMin + (rect->AnchorMax - rect->AnchorMin) * rect->Pivot;
        rect->SizeDelta = size;
    }
}

} // namespace qv::platform
