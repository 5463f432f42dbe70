#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

#include <cmath>
#include <numbers>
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

    // The ellipse within `area`, as a fan of thin triangles around its middle, with `uv` mapped as on a quad.
    void AddEllipse(const Rect& area, Color tint, const Rect& uv) {
        constexpr int Sides = 64;
        const int first = static_cast<int>(Vertices.size());
        const auto add = [&](Vector2 fraction) {
            Vertices.push_back({Vector3::From(area.At(fraction)), tint, uv.At(fraction), {}});
        };
        add({0.5f, 0.5f});
        for (int i = 0; i < Sides; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / Sides;
            add({0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
        }
        for (int i = 0; i < Sides; ++i)
            for (const int index : {0, 1 + i, 1 + (i + 1) % Sides})
                Indices.push_back(first + index);
    }
};

} // namespace qv::platform
