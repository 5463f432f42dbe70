/*
 * Paints the batches in order over opaque black, so that later triangles cover earlier ones.
 */
#include "platform/render/SoftwareRenderer.h"

namespace qv::platform {

void SoftwareRenderer::Draw(const DrawList& frame) {
    // Copies of vanished textures go first, before `Pick` adds the copies this frame needs.
    _textures.Prune();
    _picture.Width = frame.Width();
    _picture.Height = frame.Height();
    _picture.Pixels.assign(frame.Width() * frame.Height(), ToPixel(Color::Black()));
    for (const DrawList::Batch& batch : frame.Batches()) {
        const Bitmap* source = batch.Source ? &_textures.Pick(batch.Source, batch.TexelsPerPixel).Image : nullptr;
        for (const Triangle& triangle : frame.TrianglesOf(batch))
            FillTriangle(_picture, batch.Clip, triangle, source);
    }
}

} // namespace qv::platform
