/*
 * Slants the base image's mesh by moving each vertex in proportion to its place in the rectangle.
 */
#include "core/meshes/SkewedImage.h"

#include <cmath>
#include <numbers>

namespace qv {

using namespace platform;

namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

} // namespace

void SkewedImage::PopulateMesh(Mesh& mesh) const {
    Image::PopulateMesh(mesh);
    const Rect rect = LocalRect();
    // With a height of 100 and 45 degrees the top edge moves 100 to the right and the middle 50.
    const float topShift = rect.height * std::tan(skewX * RadiansPerDegree);
    const float rightLift = rect.width * std::tan(skewY * RadiansPerDegree);
    for (Vertex& vertex : mesh.Vertices) {
        // Both fractions are taken before `x` changes, so the lift ignores the shift.
        const Vector2 at = rect.FractionOf(vertex.Position.XY());
        vertex.Position.x += topShift * Clamp01(at.y);
        vertex.Position.y += rightLift * Clamp01(at.x);
    }
}

} // namespace qv
