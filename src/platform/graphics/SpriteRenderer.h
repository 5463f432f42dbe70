#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/graphics/Visual.h"

namespace qv::platform {

// A sprite in the world, at its own size, with its pivot on the object. The enabled ones are in
// `LiveSet<SpriteRenderer>`.
class SpriteRenderer : public Visual {
public:
    int SortingOrder = 0; // A higher one is drawn later, whatever its z.

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    // In the object's own space; empty without a sprite.
    Rect LocalRect() const;

    TexturePtr MainTexture() const override { return _sprite ? _sprite->Source : nullptr; }
    void PopulateMesh(Mesh& mesh) const override;
    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SpritePtr _sprite;
};

} // namespace qv::platform
