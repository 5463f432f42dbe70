#pragma once

#include "platform/Engine.h"
#include "platform/scene/LiveSet.h"
#include "platform/ui/layout/LayoutController.h"
#include "platform/ui/layout/LayoutSource.h"

namespace qv::platform {

// Runs the enabled layout groups and fitters once a frame.
class Layouts : public LiveSet<LayoutController>, public FrameService {
public:
    // Lays out `root` and what is under it now, also while `root` is switched off: all widths, then all heights.
    static void Rebuild(GameObject& root);

    // What an object asks for: its `LayoutElement`'s values, else the largest of its other components', else 0.
    static LayoutRequest Measure(const GameObject& object, Axis axis);

    void OnFrame(FramePhase phase) override;
};

} // namespace qv::platform
