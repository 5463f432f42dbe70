/*
 * Collects meshes as screen triangles that a renderer can draw in order. Add projects and filters
 * the triangles of a mesh and records them as a batch, a range in one shared array with its
 * texture and clip. Coordinates are flipped here from bottom-up to top-down. Resized and SameAs
 * let a blur draw a list smaller and detect an unchanged one.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace qv::platform {

namespace {

// In square pixels.
constexpr float SmallestArea = 1e-3f;

bool HasArea(const Triangle& triangle) {
    const float area = AreaOf(triangle);
    // A corner that is infinite or not a number makes the area so too. Such triangles must go, as
    // slopes are divided by the area.
    return std::isfinite(area) && area >= SmallestArea;
}

bool Shows(const Triangle& triangle, const PixelBox& clip) {
    const auto& [a, b, c] = triangle;
    // Tints are premultiplied, so 0 at all corners adds nothing to the picture.
    if ((a.Tint | b.Tint | c.Tint) == 0)
        return false;
    const auto [left, right] = std::minmax({a.Position.x, b.Position.x, c.Position.x});
    const auto [top, bottom] = std::minmax({a.Position.y, b.Position.y, c.Position.y});
    // Compares bounding boxes only, so a triangle that passes may still miss the clip.
    return right > clip.Left && left < clip.Right && bottom > clip.Top && top < clip.Bottom;
}

// In the direction in which the texture is shrunk least, so that a card seen at a slant stays sharp.
float TexelsPerPixel(const Triangle& triangle, const Texture& texture) {
    const auto& [a, b, c] = triangle;
    const Slope u = Slope::Of(triangle, a.Uv.x * texture.Width, b.Uv.x * texture.Width, c.Uv.x * texture.Width);
    const Slope v = Slope::Of(triangle, a.Uv.y * texture.Height, b.Uv.y * texture.Height, c.Uv.y * texture.Height);
    // The smaller singular value of the matrix of slopes. With 4 texels per pixel across and 1
    // down it is |5 - 3| / 2 = 1.
    return std::abs(std::hypot(u.PerX + v.PerY, u.PerY - v.PerX) - std::hypot(u.PerX - v.PerY, u.PerY + v.PerX)) / 2;
}

} // namespace

void DrawList::Add(const Mesh& mesh, const TexturePtr& texture, const Placement& placement) {
    Batch batch{.Source = texture, .Clip = ToPixels(placement.Clip), .First = _triangles.size()};
    // Happens when the clip lies outside the frame or rounds to nothing.
    if (batch.Clip.Left >= batch.Clip.Right || batch.Clip.Top >= batch.Clip.Bottom)
        return;
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const auto corner = [&](int n) { return Project(mesh.Vertices[mesh.Indices[i + n]], placement); };
        const Triangle triangle{corner(0), corner(1), corner(2)};
        // Has to come before TexelsPerPixel, which divides by the area.
        if (!HasArea(triangle))
            continue;
        // 0 means not yet measured. One triangle speaks for the whole batch, even if it then falls
        // outside the clip.
        if (texture && batch.TexelsPerPixel == 0)
            batch.TexelsPerPixel = TexelsPerPixel(triangle, *texture);
        if (Shows(triangle, batch.Clip))
            _triangles.push_back(triangle);
    }
    batch.Count = _triangles.size() - batch.First;
    // Without visible triangles no batch is kept.
    if (batch.Count > 0)
        _batches.push_back(std::move(batch));
}

DrawList DrawList::Resized(int width, int height) const {
    DrawList resized = *this;
    resized._width = width;
    resized._height = height;
    const Vector2 scale{resized.Size().x / _width, resized.Size().y / _height};
    for (Triangle& triangle : resized._triangles)
        for (ScreenVertex& corner : triangle)
            corner.Position = corner.Position * scale;
    for (Batch& batch : resized._batches) {
        const auto [left, top, right, bottom] = batch.Clip;
        // Multiplied before the division, so a clip of the full frame stays exactly full. Other
        // edges are cut to whole pixels.
        batch.Clip = {left * width / _width, top * height / _height, right * width / _width, bottom * height / _height};
        // A picture shrunk to a ninth of its height packs nine times as many texels into a pixel.
        batch.TexelsPerPixel /= scale.y;
    }
    return resized;
}

bool DrawList::SameAs(const DrawList& other) const {
    const auto sameBatch = [](const Batch& a, const Batch& b) {
        // Textures are compared by pointer, not by their pixels, and the order of batches counts.
        return a.Source == b.Source && a.TexelsPerPixel == b.TexelsPerPixel && a.First == b.First &&
               a.Count == b.Count && a.Clip.Left == b.Clip.Left && a.Clip.Top == b.Clip.Top &&
               a.Clip.Right == b.Clip.Right && a.Clip.Bottom == b.Clip.Bottom;
    };
    const auto sameCorner = [](const ScreenVertex& a, const ScreenVertex& b) {
        return a.Position == b.Position && a.Uv == b.Uv && a.Tint == b.Tint;
    };
    const auto sameTriangle = [&](const Triangle& a, const Triangle& b) {
        return std::ranges::equal(a, b, sameCorner);
    };
    return _width == other._width && _height == other._height &&
           std::ranges::equal(_batches, other._batches, sameBatch) &&
           std::ranges::equal(_triangles, other._triangles, sameTriangle);
}

PixelBox DrawList::ToPixels(const std::optional<Rect>& clip) const {
    const Rect frame = Rect::From({}, Size());
    const Rect area = clip ? frame.Intersection(*clip) : frame;
    if (area.width <= 0 || area.height <= 0)
        return {};
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    // The upper edge of the clip becomes Top: in a frame 100 high, y from 10 to 30 gives Top 70
    // and Bottom 90.
    return {round(area.x), _height - round(area.Max().y), round(area.Max().x), _height - round(area.y)};
}

ScreenVertex DrawList::Project(const Vertex& vertex, const Placement& placement) const {
    const Vector3 point = placement.ToScreen.MapPoint(vertex.Position);
    // Depth is dropped, so only the order of the list decides what covers what.
    return {{point.x, _height - point.y},
            {vertex.Uv.x, 1 - vertex.Uv.y},
            ToPixel(vertex.Tint.WithAlpha(vertex.Tint.a * placement.Alpha))};
}

} // namespace qv::platform
