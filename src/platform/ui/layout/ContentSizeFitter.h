#pragma once

#include "platform/ui/layout/LayoutController.h"

namespace qv::platform {

enum class FitMode { Unconstrained, Min, Preferred };

// Gives its object the size that the object's text, image or layout group asks for.
class ContentSizeFitter : public LayoutController {
public:
    FitMode Horizontal = FitMode::Unconstrained;
    FitMode Vertical = FitMode::Unconstrained;

    void NoteInputs(LayoutInputs& inputs) const override;

protected:
    void FitSelf(Axis axis) override;
};

} // namespace qv::platform
