#pragma once

#include "platform/graphics/Mesh.h"
#include "platform/math/Affine.h"
#include "platform/raster/Triangle.h"

#include <optional>
#include <span>

namespace qv::platform {

// How a mesh gets onto the frame.
struct Placement {
    Affine ToScreen; // To pixels from the bottom left.
    float Alpha = 1;
    std::optional<Rect> Clip;
};

// One frame as triangles, back to front: all that a renderer needs to know of the scene.
class DrawList {
public:
    struct Batch {
        TexturePtr Source;        // None for plain colour.
        float TexelsPerPixel = 0; // In the mesh's first triangle: of a sliced image, a corner, which is not stretched.
        PixelBox Clip;
        std::size_t First = 0;
        std::size_t Count = 0;
    };

    DrawList(int width, int height) : _width(width), _height(height) {}

    // Empty, on `width` x `height` pixels, with the room it had.
    void Clear(int width, int height) {
        _width = width;
        _height = height;
        _batches.clear();
        _triangles.clear();
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    // Leaves out triangles that cannot show: clear ones, clipped ones and those without an area.
    void Add(const Mesh& mesh, const TexturePtr& texture, const Placement& placement);

    // The same picture on another number of pixels.
    DrawList Resized(int width, int height) const;

    // The same triangles of the same textures on as many pixels.
    bool SameAs(const DrawList& other) const;

    const std::vector<Batch>& Batches() const { return _batches; }
    std::span<const Triangle> TrianglesOf(const Batch& batch) const {
        return std::span(_triangles).subspan(batch.First, batch.Count);
    }

private:
    PixelBox ToPixels(const std::optional<Rect>& clip) const;
    ScreenVertex Project(const Vertex& vertex, const Placement& placement) const;

    int _width;
    int _height;
    std::vector<Batch> _batches;
    std::vector<Triangle> _triangles;
};

} // namespace qv::platform
