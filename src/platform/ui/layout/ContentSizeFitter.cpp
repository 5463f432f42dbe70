/*
 * Resizes an object along one axis to the minimum or preferred size its components ask for; an
 * unconstrained axis is left alone.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/Layouts.h"

namespace qv::platform {

void ContentSizeFitter::FitSelf(Axis axis) {
    const FitMode mode = axis == Axis::Horizontal ? Horizontal : Vertical;
    if (mode == FitMode::Unconstrained)
        return;
    const LayoutRequest request = Layouts::Measure(GetGameObject(), axis);
    RectTransform& rect = *GetRectTransform();
    // Adding the difference keeps whatever the anchors contribute to the size: asked for 120 at
    // size 100, the delta grows by 20.
    rect.SizeDelta[axis] += (mode == FitMode::Min ? request.Min : request.Preferred) - rect.Size()[axis];
}

void ContentSizeFitter::NoteInputs(LayoutInputs& inputs) const {
    inputs.AddWord(static_cast<std::uint64_t>(Horizontal));
    inputs.AddWord(static_cast<std::uint64_t>(Vertical));
}

} // namespace qv::platform
