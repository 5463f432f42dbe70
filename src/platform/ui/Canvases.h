#pragma once

#include "platform/Engine.h"
#include "platform/scene/LiveSet.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

#include <optional>
#include <vector>

namespace qv::platform {

// An enabled graphic as it stands on the screen.
struct PlacedGraphic {
    Graphic* Source = nullptr;
    Canvas* Layer = nullptr;  // The canvas that it is sorted with.
    Affine ToScreen;          // From its own space to pixels.
    float Alpha = 1;          // Of the groups above it. Invisible graphics are listed too: they catch the pointer.
    std::optional<Rect> Clip; // In pixels.
    bool BlocksRaycasts = true;
};

// The enabled canvases. Keeps them fitted to the screen and lists what is on them.
class Canvases : public LiveSet<Canvas>, public FrameService, public Object {
public:
    Canvases();

    // Back to front: camera canvases, then overlays, each by sorting order; within a canvas parents come before
    // their children. Good until the end of the frame.
    std::vector<PlacedGraphic> DrawOrder() const;
    void DrawOrder(std::vector<PlacedGraphic>& placed) const; // Into `placed`, emptied first.

    // The topmost graphic that catches the pointer at a screen point.
    Graphic* Raycast(Vector2 point) const;

    void OnFrame(FramePhase phase) override;

private:
    void FitToScreen();
    void SortByLayer(std::vector<PlacedGraphic>& placed) const;

    // Kept from one frame to the next.
    mutable std::vector<const Canvas*> _layers;
    mutable std::vector<PlacedGraphic> _unsorted;
};

} // namespace qv::platform
