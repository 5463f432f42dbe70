/*
 * Draws finished frames through SDL in one of two ways, chosen once when the renderer is made. One
 * hands each batch of triangles to SDL, with textures uploaded on first use; the other lets the
 * software renderer paint a bitmap and copies it to the window through a streaming texture.
 * Clearing and presenting are left to the caller.
 */
#include "platform/window/WindowRenderer.h"

#include "platform/render/SoftwareRenderer.h"

#include <SDL.h>

namespace qv::platform {

namespace {

using SdlTexture = std::shared_ptr<SDL_Texture>;

SdlTexture CreateTexture(SDL_Renderer& target, const Bitmap& bitmap, SDL_TextureAccess access) {
    SDL_Texture* texture = SDL_CreateTexture(&target, SDL_PIXELFORMAT_RGBA32, access, bitmap.Width, bitmap.Height);
    return texture ? SdlTexture(texture, SDL_DestroyTexture) : nullptr;
}

void CopyPixels(SDL_Texture* texture, const Bitmap& bitmap) {
    // Rows are packed at 4 bytes a pixel.
    SDL_UpdateTexture(texture, nullptr, bitmap.Pixels.data(), bitmap.Width * 4);
}

SDL_BlendMode PremultipliedBlend() {
    // Source plus target times (1 - source alpha). Half-transparent white is stored as 0.5 and
    // gives 0.5 over black; multiplying by alpha again would give 0.25.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class AcceleratedRenderer : public Renderer {
public:
    explicit AcceleratedRenderer(SDL_Renderer& target) : _target(target) {}

    void Draw(const DrawList& frame) override {
        _textures.Prune();
        for (const DrawList::Batch& batch : frame.Batches()) {
            const auto [left, top, right, bottom] = batch.Clip;
            // SDL wants a size, not edges: 10 to 30 is 20 wide.
            const SDL_Rect clip{left, top, right - left, bottom - top};
            SDL_RenderSetClipRect(&_target, &clip);

            constexpr int Stride = sizeof(ScreenVertex);
            const ScreenVertex& first = frame.TrianglesOf(batch)[0][0];
            // SDL steps through position, tint and texture coordinates by the vertex size, so a
            // batch's vertices must lie in one block and `Tint` must be laid out like `SDL_Color`.
            SDL_RenderGeometryRaw(&_target, UploadOf(batch), &first.Position.x, Stride,
                                  reinterpret_cast<const SDL_Color*>(&first.Tint), Stride, &first.Uv.x, Stride,
                                  static_cast<int>(batch.Count * 3), nullptr, 0, 0);
        }
        // The clip would otherwise stay in force for later drawing.
        SDL_RenderSetClipRect(&_target, nullptr);
    }

private:
    SDL_Texture* UploadOf(const DrawList::Batch& batch) {
        if (!batch.Source)
            return nullptr;
        TextureLevels::Level& level = _textures.Pick(batch.Source, batch.TexelsPerPixel);
        if (!level.Upload) {
            const SdlTexture texture = CreateTexture(_target, level.Image, SDL_TEXTUREACCESS_STATIC);
            CopyPixels(texture.get(), level.Image);
            SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            level.Upload = texture;
        }
        return static_cast<SDL_Texture*>(level.Upload.get());
    }

    SDL_Renderer& _target;
    TextureLevels _textures;
};

class CopyingRenderer : public Renderer {
public:
    explicit CopyingRenderer(SDL_Renderer& target) : _target(target) {}

    void Draw(const DrawList& frame) override {
        const Bitmap& picture = _software.Picture();
        // Compared before drawing, as `picture` refers to the bitmap that the draw brings to the
        // frame's size.
        const bool resized = picture.Width != frame.Width() || picture.Height != frame.Height();
        _software.Draw(frame);
        if (resized)
            _copy = CreateTexture(_target, picture, SDL_TEXTUREACCESS_STREAMING);
        CopyPixels(_copy.get(), picture);
        SDL_RenderCopy(&_target, _copy.get(), nullptr, nullptr);
    }

private:
    SDL_Renderer& _target;
    SoftwareRenderer _software;
    SdlTexture _copy;
};

} // namespace

std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Renderer& target) {
    // Doubles as the test: SDL refuses a blend mode that its backend cannot do.
    if (SDL_SetRenderDrawBlendMode(&target, PremultipliedBlend()) == 0)
        return std::make_unique<AcceleratedRenderer>(target);
    return std::make_unique<CopyingRenderer>(target);
}

} // namespace qv::platform
