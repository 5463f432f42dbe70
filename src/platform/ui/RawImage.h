#pragma once

#include "platform/ui/Graphic.h"

namespace qv::platform {

// A texture stretched over a rectangle; without one, plain colour.
class RawImage : public Graphic {
public:
    Rect UvRect{0, 0, 1, 1};
    bool Round = false; // Only the ellipse within the rectangle shows, as for a portrait.

    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }

    // Gives the rectangle the size of the pixels shown; nothing without a texture.
    void SetNativeSize();

    TexturePtr MainTexture() const override { return _texture; }
    void PopulateMesh(Mesh& mesh) const override {
        Round ? mesh.AddEllipse(LocalRect(), DrawColor(), UvRect) : mesh.AddQuad(LocalRect(), DrawColor(), UvRect);
    }
    std::string Describe() const override;

private:
    TexturePtr _texture;
};

} // namespace qv::platform
