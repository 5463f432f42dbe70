/*
 * Holds the steps that layout groups share: choosing the children to place, finding the room
 * inside the padding and putting a child at an offset within it. Derived groups work one axis at a
 * time.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/layout/LayoutElement.h"

namespace qv::platform {

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const GameObject* child : GetGameObject().Children()) {
        const auto* element = child->GetComponent<LayoutElement>();
        // A disabled element's ignore flag does not count, so its object stays a member.
        const bool ignored = element && element->Enabled() && element->IgnoreLayout;
        if (child->ActiveSelf() && child->GetRectTransform() && !ignored)
            members.push_back(child->GetRectTransform());
    }
    return members;
}

void LayoutGroup::NoteInputs(LayoutInputs& inputs) const {
    inputs.Add(Padding);
    inputs.Add(ChildAlignment);
}

float LayoutGroup::Room(Axis axis) const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->Size()[axis] - Padding.Total()[axis] : 0;
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float offset, float size) const {
    // Anchors that coincide span nothing, which makes `SizeDelta` the size itself.
    child.AnchorMin[axis] = child.AnchorMax[axis] = Align::TopLeft[axis];
    child.SizeDelta[axis] = size;
    // The position is that of the pivot, and y grows upwards: top padding 10, offset 20, size 40
    // and pivot 0.5 give -50.
    child.AnchoredPosition[axis] = axis == Axis::Horizontal ? Padding.Left + offset + size * child.Pivot.x
                                                            : -(Padding.Top + offset + size * (1 - child.Pivot.y));
}

} // namespace qv::platform
