/*
 * Overwrites `Uv2` of a sliced image with each vertex's place in the whole rectangle; other images
 * keep the base mesh.
 */
#include "core/meshes/Image2.h"

namespace qv::UI {

using namespace platform;

void Image2::PopulateMesh(Mesh& mesh) const {
    Image::PopulateMesh(mesh);
    if (!IsSliced())
        return;
    const Rect whole = LocalRect();
    for (Vertex& vertex : mesh.Vertices)
        vertex.Uv2 = whole.FractionOf(vertex.Position.XY());
}

} // namespace qv::UI
