#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace qv::platform {

// A component that sets rectangles, in every frame's `Layout` phase and on `Layouts::Rebuild`.
class LayoutController : public Component {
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
