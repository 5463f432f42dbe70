#pragma once

#include "platform/fonts/Typeface.h"
#include "platform/graphics/Mesh.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvases.h"

namespace qv::platform {

class Camera;
class MeshRenderer;
class Projector;
class SpriteRenderer;

// What the draw list of a frame is made from, kept from one frame to the next so that a frame allocates nothing.
struct ViewBuffers {
    struct WorldItem {
        int SortingOrder = 0;
        Affine ToScreen;
        const SpriteRenderer* Flat = nullptr;
        const MeshRenderer* Sheet = nullptr;
        const Projector* Cast = nullptr;
        std::size_t Order = 0; // Among the items, for a stable sort.
    };

    std::vector<WorldItem> Items;
    std::vector<PlacedGraphic> Graphics;
    std::vector<PlacedGlyph> Glyphs;
    Mesh Scratch;
};

// The screen's draw list of each frame, made again in the same buffers.
class ScreenView {
public:
    const DrawList& Update();

private:
    DrawList _frame{0, 0};
    ViewBuffers _buffers;
};

// What is on the screen now: the world through the main camera, then every canvas.
DrawList ViewOfScreen();

// What `camera` would show on `width` x `height` pixels: the world, then the canvases that are seen through it.
DrawList ViewOfCamera(const Camera& camera, int width, int height);

} // namespace qv::platform
