#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/layout/LayoutSource.h"

namespace qv::platform {

// A component that sets rectangles, in the `Layout` phase of a frame in which any of their inputs changed, and on
// `Layouts::Rebuild`.
class LayoutController : public Component {
public:
    // Writes down every setting of this component that a layout reads.
    virtual void NoteInputs(LayoutInputs& inputs) const = 0;

protected:
    // Sizes its own object. Children have their turn before their parents.
    virtual void FitSelf(Axis) {}

    // Then, parents first.
    virtual void ArrangeChildren(Axis) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Layouts;
};

} // namespace qv::platform
