/*
 * Turns a two-sided sheet, flat or curled, into shaded triangles for the draw list. `Draw` gathers
 * what the triangles depend on into a `Shape` and calls `Build` when it differs from the shape of
 * the stored ones. `Build` samples the sheet on a grid, sorts the facets by depth and cuts them
 * into runs of one side, because each side has its own texture. Textures are looked up at every
 * draw and are not part of the shape, so swapping one needs no rebuild.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/Engine.h"
#include "platform/render/BendDeformer.h"
#include "platform/scene/Description.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LiveSet.h"

namespace qv::platform {

namespace {

constexpr int CellsWhenBent = 14;

// The brightness of a surface seen edge-on. Shading is what shows a bend in a view without perspective.
constexpr float DarkestShade = 0.55f;

struct GridPoint {
    Vector3 OnScreen;
    Vector2 OnSheet; // Fractions of the sheet.
    float Shade = 1;
};

struct Facet {
    std::array<GridPoint, 3> Corners; // Anticlockwise on the unturned sheet.

    float Depth() const { return Corners[0].OnScreen.z + Corners[1].OnScreen.z + Corners[2].OnScreen.z; }
    // The sign of the cross product tells the winding on screen. Corners (0,0), (1,0), (1,1) give
    // 1, hence side 0; mirrored in x they give -1, hence side 1. A facet seen exactly edge-on
    // counts as side 0.
    int Side() const {
        return (Corners[1].OnScreen - Corners[0].OnScreen).Cross(Corners[2].OnScreen - Corners[0].OnScreen).z < 0;
    }
};

// Room for the facets of the sheet being built, which the next one reuses.
struct MeshScratch {
    std::vector<GridPoint> Grid;
    std::vector<Facet> Facets;
};

// A grid of `cells` x `cells` over the sheet, two facets a cell, into `facets`.
template <class PointAt>
void Tessellate(int cells, PointAt pointAt, std::vector<GridPoint>& grid, std::vector<Facet>& facets) {
    grid.clear();
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column)
            grid.push_back(pointAt(Vector2{static_cast<float>(column), static_cast<float>(row)} / cells));

    facets.clear();
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const GridPoint* lower = &grid[row * (cells + 1) + column];
            const GridPoint* upper = lower + cells + 1;
            // Both facets must be anticlockwise, or `Side` would differ within a flat cell. With
            // one cell they are grid points 0, 1, 3 and 0, 3, 2.
            facets.push_back({{lower[0], lower[1], upper[1]}});
            facets.push_back({{lower[0], upper[1], upper[0]}});
        }
    }
}

void AddFacet(Mesh& mesh, const Facet& facet, Color tint, Vector2 offset, Vector2 scale) {
    const bool fromBehind = facet.Side() == 1;
    for (const auto& [onScreen, onSheet, shade] : facet.Corners) {
        // Seen from behind, left and right are swapped, so u is flipped to keep the picture
        // readable: 0.25 becomes 0.75. The flip comes before the scale and offset, so it stays
        // within the material's part of the texture.
        const Vector2 uv{fromBehind ? 1 - onSheet.x : onSheet.x, onSheet.y};
        mesh.Indices.push_back(static_cast<int>(mesh.Vertices.size()));
        mesh.Vertices.push_back({onScreen, tint * Color{shade, shade, shade, 1}, offset + uv * scale});
    }
}

} // namespace

void MeshRenderer::Draw(DrawList& frame, const Affine& toScreen) const {
    const auto* deformer = GetComponent<BendDeformer>();
    Shape shape{toScreen, GetTransform().LocalToWorld(), Size, deformer ? deformer->Deformation(LocalRect()) : std::nullopt};
    for (std::size_t side = 0; side < Materials.size(); ++side) {
        shape.Tints[side] = Materials[side].Tint;
        shape.Offsets[side] = Materials[side].TextureOffset;
        shape.Scales[side] = Materials[side].TextureScale;
    }
    // Before the first build `Of` is empty, which differs from every shape.
    if (_drawn->Of != shape)
        Build(shape);
    // Runs past `RunCount` may be left from an earlier build and must not be drawn.
    for (std::size_t i = 0; i < _drawn->RunCount; ++i) {
        const Run& run = _drawn->Runs[i];
        frame.Add(run.Triangles, Materials[run.Side].MainTexture, {});
    }
}

// Facets sorted back to front, in runs of one side. Kept until the shape changes, in buffers that are reused.
void MeshRenderer::Build(const Shape& shape) const {
    auto& [grid, facets] = Service<MeshScratch>();
    const auto& bend = shape.Curl;
    const auto shaped = [&](Vector2 point) { return bend ? bend->Map(Vector3::From(point)) : Vector3::From(point); };
    const Rect sheet = Rect::From(-shape.Size / 2, shape.Size);
    Tessellate(
        bend ? CellsWhenBent : 1,
        [&](Vector2 onSheet) {
            const Vector2 flat = sheet.At(onSheet);
            const Vector3 point = shaped(flat);
            // The surface's direction is measured by stepping one unit along each axis, so at the
            // far edges the bend is also asked about points just off the sheet. The z of the
            // normal in world space is 1 for a surface facing the view and 0 for one edge-on.
            // Turned by 60 degrees it is 0.5, which gives a shade of 0.55 + 0.45 * 0.5 = 0.775.
            const auto tangent = [&](Vector2 step) { return shape.ToWorld.MapVector(shaped(flat + step) - point); };
            const float facing = std::abs(tangent({1, 0}).Cross(tangent({0, 1})).Normalized().z);
            return GridPoint{shape.ToScreen.MapPoint(point), onSheet, Lerp(DarkestShade, 1.0f, facing)};
        },
        grid, facets);
    std::ranges::sort(facets, std::greater(), &Facet::Depth);

    Drawn& drawn = *_drawn;
    drawn.RunCount = 0;
    for (std::size_t i = 0; i < facets.size(); ++i) {
        const int side = facets[i].Side();
        // Runs of the same side are not joined across another one, as that would break the depth
        // order: sides 0, 0, 1, 0 make three runs.
        if (i == 0 || facets[i - 1].Side() != side) {
            if (drawn.Runs.size() == drawn.RunCount)
                drawn.Runs.emplace_back();
            Run& run = drawn.Runs[drawn.RunCount++];
            run.Side = side;
            run.Triangles.Clear();
        }
        AddFacet(drawn.Runs[drawn.RunCount - 1].Triangles, facets[i], shape.Tints[side], shape.Offsets[side],
                 shape.Scales[side]);
    }
    drawn.Of = shape;
}

std::string MeshRenderer::Describe() const {
    Description description;
    for (const Material& material : Materials)
        description.Quote("texture", material.MainTexture ? material.MainTexture->Name : "");
    return description;
}

void MeshRenderer::OnEnable() {
    Service<LiveSet<MeshRenderer>>().Add(*this);
}

void MeshRenderer::OnDisable() {
    Service<LiveSet<MeshRenderer>>().Remove(*this);
}

} // namespace qv::platform
