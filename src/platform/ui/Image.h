#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/LayoutSource.h"

namespace qv::platform {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Linear, Radial };

// The edge at which a fill starts; a radial one starts at the middle of it.
enum class FillOrigin { Left, Top, Right, Bottom };

// A sprite in a rectangle; without one, plain colour.
class Image : public Graphic, public LayoutSource {
public:
    ImageType Type = ImageType::Simple;
    bool PreserveAspect = false; // Simple and filled images.
    bool FillCenter = true;      // Sliced images.
    float PixelsPerUnit = 1;     // More makes borders, tiles and the native size smaller.
    FillMethod Fill = FillMethod::Linear;
    FillOrigin Origin = FillOrigin::Left;
    bool Clockwise = true;
    bool Round = false; // Simple images: only the ellipse within the drawn rectangle shows, as for a portrait.

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    // Gives the rectangle the sprite's size; nothing without a sprite.
    void SetNativeSize();

    TexturePtr MainTexture() const override { return _sprite ? _sprite->Source : nullptr; }

    // A sliced mesh has one quad per slice, empty ones included: the columns from the left, each from the bottom.
    void PopulateMesh(Mesh& mesh) const override;

    LayoutRequest Measure(Axis axis) const override;
    void NoteInputs(LayoutInputs& inputs) const override;
    std::string Describe() const override;

protected:
    bool IsSliced() const { return Type == ImageType::Sliced && _sprite && _sprite->Border != Insets{}; }

private:
    Vector2 NativeSize() const { return _sprite ? _sprite->Region.Size() / PixelsPerUnit : Vector2{}; }
    Rect Uv() const { return _sprite ? _sprite->Uv() : Rect{0, 0, 1, 1}; }
    Rect DrawnRect() const;
    Insets FittedBorder() const;

    void AddSlices(Mesh& mesh) const;
    void AddTiles(Mesh& mesh) const;
    void AddLinearFill(Mesh& mesh) const;
    void AddRadialFill(Mesh& mesh) const;

    SpritePtr _sprite;
    float _fillAmount = 1;
};

} // namespace qv::platform
