#pragma once

#include "platform/render/SoftwareRenderer.h"

#include <filesystem>

namespace qv::platform {

class Camera;

// Opaque pictures of the scene as it stands, with or without a window. Layouts settle late in a frame, so take them
// after `WaitForEndOfFrame` or between frames.
class ScreenCapture {
public:
    TexturePtr CaptureScreen();

    // The camera's view, without overlay canvases, on a target of its own. None for a size without pixels.
    TexturePtr RenderCamera(const Camera& camera, int width, int height);

    // Writes the screen as a PNG file.
    [[nodiscard]] bool SaveScreenshot(const std::filesystem::path& file);

    // The part of `texture` that `area` (pixels from the bottom left, truncated) covers; none when that is nothing.
    static TexturePtr ReadPixels(const Texture& texture, const Rect& area);

private:
    TexturePtr Render(const DrawList& frame);

    SoftwareRenderer _renderer;
};

} // namespace qv::platform
