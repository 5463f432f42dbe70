/*
 * Takes pictures by building a draw list of the screen or of one camera, painting it in software
 * and copying the result into a new texture. It also saves such a picture as a PNG file and cuts
 * parts out of textures.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/graphics/ImageCodec.h"
#include "platform/render/SceneView.h"

#include <fstream>

namespace qv::platform {

TexturePtr ScreenCapture::CaptureScreen() {
    return Render(ViewOfScreen());
}

TexturePtr ScreenCapture::RenderCamera(const Camera& camera, int width, int height) {
    return width > 0 && height > 0 ? Render(ViewOfCamera(camera, width, height)) : nullptr;
}

bool ScreenCapture::SaveScreenshot(const std::filesystem::path& file) {
    const Bytes png = EncodePng(*CaptureScreen());
    std::ofstream out(file, std::ios::binary); // Written in place: the file may be a pipe or a device.
    // The flush is part of the result, so that an error that shows only when buffered bytes are
    // written out is reported too.
    return !png.empty() && out << ToText(png) << std::flush;
}

TexturePtr ScreenCapture::ReadPixels(const Texture& texture, const Rect& area) {
    const Rect whole{0, 0, static_cast<float>(texture.Width), static_cast<float>(texture.Height)};
    const Rect part =
        whole.Intersection({std::trunc(area.x), std::trunc(area.y), std::trunc(area.width), std::trunc(area.height)});
    if (part.width <= 0 || part.height <= 0)
        return nullptr;

    texture.Painted();
    Texture copy{texture.Name, static_cast<int>(part.width), static_cast<int>(part.height)};
    // Rows are stored from the top, whereas the area counts from the bottom. In a texture 100
    // high, an area at y 10 with height 20 ends at 30, so rows 70 to 89 are copied.
    const int top = texture.Height - static_cast<int>(part.Max().y);
    for (int y = top; y < top + copy.Height; ++y) {
        const auto start = texture.Pixels.begin() + (y * texture.Width + static_cast<int>(part.x)) * 4;
        copy.Pixels.insert(copy.Pixels.end(), start, start + copy.Width * 4);
    }
    return std::make_shared<Texture>(std::move(copy));
}

TexturePtr ScreenCapture::Render(const DrawList& frame) {
    _renderer.Draw(frame);
    return std::make_shared<Texture>(_renderer.Picture().ToTexture());
}

} // namespace qv::platform
