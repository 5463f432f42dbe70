#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/ui/Align.h"
#include "platform/ui/layout/LayoutController.h"
#include "platform/ui/layout/LayoutSource.h"

#include <vector>

namespace qv::platform {

// Places its object's active children, left to right and top to bottom. It anchors them to its top-left corner.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    Insets Padding;
    Vector2 ChildAlignment = Align::TopLeft;

    // As a controller and as a source: what it measures, apart from its members, is what it arranges by.
    void NoteInputs(LayoutInputs& inputs) const override;

protected:
    std::vector<RectTransform*> Members() const;

    // The size within the padding.
    float Room(Axis axis) const;

    // The share of unused room that goes before the children.
    float Lead(Axis axis) const { return axis == Axis::Horizontal ? ChildAlignment.x : 1 - ChildAlignment.y; }

    // `offset` counts from the padding's left or top edge.
    void Place(RectTransform& child, Axis axis, float offset, float size) const;
};

} // namespace qv::platform
