#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

#include <vector>

namespace qv::platform {

struct Vertex {
    Vector3 Position;
    Color Tint;
    Vector2 Uv; // From the texture's bottom-left corner.
    Vector2 Uv2;

    bool operator==(const Vertex&) const = default;
};

// Triangles, three indices each. One that is cleared and filled again reuses its memory.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;

    bool operator==(const Mesh&) const = default;

    void Clear() {
        Vertices.clear();
        Indices.clear();
    }

    // Lower left, upper left, upper right, lower right.
    void AddQuad(const Rect& area, Color tint, const Rect& uv, const Rect& uv2 = {}) {
        const int first = static_cast<int>(Vertices.size());
        for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}})
            Vertices.push_back({Vector3::From(area.At(corner)), tint, uv.At(corner), uv2.At(corner)});
        for (const int index : {0, 1, 2, 2, 3, 0})
            Indices.push_back(first + index);
    }
};

} // namespace qv::platform
