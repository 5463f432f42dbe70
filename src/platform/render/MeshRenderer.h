#pragma once

#include "platform/render/BendDeformer.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <array>
#include <optional>

namespace qv::platform {

// A sheet in the world with a material on each side, centred on its object; a `BendDeformer` there curls it.
class MeshRenderer : public Component {
public:
    Vector2 Size{100, 100};
    int SortingOrder = 0; // Shared with sprites: a higher one is drawn later, whatever its z.

    // The first shows while the object is not turned, the second when it is turned by 180 degrees about y. Neither
    // is mirrored.
    std::array<Material, 2> Materials;

    Rect LocalRect() const { return Rect::From(-Size / 2, Size); }

    // `toScreen` takes the object's own space to pixels and depth.
    void Draw(DrawList& frame, const Affine& toScreen) const;

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // All that the triangles depend on, and the triangles, in runs of one side, back to front.
    struct Shape {
        Affine ToScreen;
        Affine ToWorld;
        Vector2 Size;
        std::optional<Bend> Curl;
        std::array<Color, 2> Tints;
        std::array<Vector2, 2> Offsets;
        std::array<Vector2, 2> Scales;

        bool operator==(const Shape&) const = default;
    };
    struct Run {
        int Side = 0;
        Mesh Triangles;
    };
    struct Drawn {
        std::optional<Shape> Of;
        std::vector<Run> Runs;
        std::size_t RunCount = 0;
    };

    void Build(const Shape& shape) const;

    mutable Transient<Drawn> _drawn;
};

} // namespace qv::platform
