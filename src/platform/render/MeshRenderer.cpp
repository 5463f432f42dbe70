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
    int Side() const {
        return (Corners[1].OnScreen - Corners[0].OnScreen).Cross(Corners[2].OnScreen - Corners[0].OnScreen).z < 0;
    }
};

template <class PointAt>
std::vector<Facet> Tessellate(int cells, PointAt pointAt) {
    std::vector<GridPoint> grid;
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column)
            grid.push_back(pointAt(Vector2{static_cast<float>(column), static_cast<float>(row)} / cells));

    std::vector<Facet> facets;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const GridPoint* lower = &grid[row * (cells + 1) + column];
            const GridPoint* upper = lower + cells + 1;
            facets.push_back({{lower[0], lower[1], upper[1]}});
            facets.push_back({{lower[0], upper[1], upper[0]}});
        }
    }
    return facets;
}

void AddFacet(Mesh& mesh, const Facet& facet, const Material& material) {
    const bool fromBehind = facet.Side() == 1;
    for (const auto& [onScreen, onSheet, shade] : facet.Corners) {
        const Vector2 uv{fromBehind ? 1 - onSheet.x : onSheet.x, onSheet.y};
        mesh.Indices.push_back(static_cast<int>(mesh.Vertices.size()));
        mesh.Vertices.push_back({onScreen, material.Tint * Color{shade, shade, shade, 1},
                                 material.TextureOffset + uv * material.TextureScale});
    }
}

} // namespace

void MeshRenderer::Draw(DrawList& frame, const Affine& toScreen) const {
    const auto* deformer = GetComponent<BendDeformer>();
    const auto bend = deformer ? deformer->Deformation(LocalRect()) : nullptr;
    const auto shaped = [&](Vector2 point) { return bend ? bend(Vector3::From(point)) : Vector3::From(point); };
    const Affine toWorld = GetTransform().LocalToWorld();

    std::vector<Facet> facets = Tessellate(bend ? CellsWhenBent : 1, [&](Vector2 onSheet) {
        const Vector2 flat = LocalRect().At(onSheet);
        const Vector3 point = shaped(flat);
        const auto tangent = [&](Vector2 step) { return toWorld.MapVector(shaped(flat + step) - point); };
        const float facing = std::abs(tangent({1, 0}).Cross(tangent({0, 1})).Normalized().z);
        return GridPoint{toScreen.MapPoint(point), onSheet, Lerp(DarkestShade, 1.0f, facing)};
    });
    std::ranges::sort(facets, std::greater(), &Facet::Depth);

    Mesh mesh;
    for (std::size_t i = 0; i < facets.size(); ++i) {
        const int side = facets[i].Side();
        AddFacet(mesh, facets[i], Materials[side]);
        if (i + 1 == facets.size() || facets[i + 1].Side() != side) {
            frame.Add(mesh, Materials[side].MainTexture, {});
            mesh.Clear();
        }
    }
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
