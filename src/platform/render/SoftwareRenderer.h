#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/TextureLevels.h"

namespace qv::platform {

// Draws into memory, with no display and no graphics driver.
class SoftwareRenderer : public Renderer {
public:
    void Draw(const DrawList& frame) override;

    // The last frame drawn.
    const Bitmap& Picture() const { return _picture; }

private:
    TextureLevels _textures;
    Bitmap _picture;
};

} // namespace qv::platform
