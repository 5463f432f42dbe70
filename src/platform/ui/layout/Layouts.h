#pragma once

#include "platform/Engine.h"
#include "platform/scene/LiveSet.h"
#include "platform/ui/layout/LayoutController.h"
#include "platform/ui/layout/LayoutSource.h"

#include <cstdint>
#include <vector>

namespace qv::platform {

class LayoutElement;

// Runs the enabled layout groups and fitters in the `Layout` phase of every frame in which anything they read
// changed: a size, an anchor, a child, an active or enabled flag, a text, a setting.
class Layouts : public LiveSet<LayoutController>, public FrameService {
public:
    // Lays out `root` and what is under it now, also while `root` is switched off: all widths, then all heights.
    static void Rebuild(GameObject& root);

    // What an object asks for: its `LayoutElement`'s values, else the largest of its other components', else 0.
    static LayoutRequest Measure(const GameObject& object, Axis axis);

    void OnFrame(FramePhase phase) override;

private:
    struct Source {
        const Component* Part;
        const LayoutSource* Measurer;
    };

    // An object whose rectangle, flags or components a layout reads.
    struct Watched {
        const GameObject* Object;
        const LayoutElement* Element;
        std::vector<Source> Sources;
    };

    // A controller that no enabled controller above it covers, with what its rebuild touches and reads. The lists
    // are made again when the scene's shape changes, so that a frame neither searches nor casts.
    struct Root {
        GameObject* Object;
        std::vector<LayoutController*> Controllers;
        std::vector<Watched> Reads;
        LayoutInputs Inputs; // As they stood after its last rebuild, objects and components included.
    };

    static std::vector<LayoutController*> ControllersUnder(GameObject& root);
    static void Run(const std::vector<LayoutController*>& controllers);
    static void Note(const Root& root, LayoutInputs& inputs);
    void Plan();

    std::vector<Root> _roots;
    std::uint64_t _plannedShape = 0;
    bool _planned = false;
    LayoutInputs _current;
};

} // namespace qv::platform
