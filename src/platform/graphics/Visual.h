#pragma once

#include "platform/graphics/Mesh.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Component.h"

namespace qv::platform {

// Something drawn with one colour and one texture: a sprite in the world or a graphic on a canvas.
class Visual : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // None draws plain colour.
    virtual TexturePtr MainTexture() const { return nullptr; }

    // Adds the geometry, in the object's own space, to an empty mesh. It is asked for whenever it is drawn, so a
    // change to any property shows at once.
    virtual void PopulateMesh(Mesh& mesh) const = 0;

    std::string Describe() const override;

private:
    Color _color;
};

} // namespace qv::platform
