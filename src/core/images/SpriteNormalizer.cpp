/*
 * Shows a texture or sprite in its targets, sized to a bounding box, and keeps the status of the
 * download meant for them. Showing or hiding a picture clears that status, so a late download
 * cannot overwrite it. `SetTexture` and `HideWhileLoading` leave it alone, which lets a loader
 * change the view while its own download goes on.
 */
#include "core/images/SpriteNormalizer.h"

#include "platform/scene/GameObject.h"

#include <algorithm>

namespace qv {

using namespace platform;

void SpriteNormalizer::Normalize(const TexturePtr& texture) {
    if (!texture)
        return Hide();
    CancelLoad();
    if (RawImage) {
        RawImage->GetGameObject().SetActive(true);
        RawImage->SetTexture(texture);
        Fit(*RawImage, {static_cast<float>(texture->Width), static_cast<float>(texture->Height)});
    }
    if (Image)
        SpriteNormalize(Sprite::FromTexture(texture));
}

void SpriteNormalizer::SpriteNormalize(const SpritePtr& sprite) {
    if (!sprite)
        return Hide();
    // This does not loop: `Normalize` comes back here only when there is an `Image`.
    if (!Image)
        return Normalize(sprite->Source);
    CancelLoad();
    Image->GetGameObject().SetActive(true);
    Image->SetSprite(sprite);
    // The sprite may be a part of its texture, so its region counts, not the texture's size.
    Fit(*Image, sprite->Region.Size());
}

void SpriteNormalizer::Hide() {
    CancelLoad();
    HideWhileLoading();
}

void SpriteNormalizer::SetTexture(const TexturePtr& texture) {
    if (Image)
        Image->GetGameObject().SetActive(false);
    if (!RawImage)
        return;
    RawImage->GetGameObject().SetActive(texture != nullptr);
    if (texture)
        RawImage->SetTexture(texture);
}

std::shared_ptr<LoaderTaskStatus> SpriteNormalizer::BeginLoad() {
    // Clears the old status before replacing it, because the earlier task still holds that object.
    CancelLoad();
    _load = std::make_shared<LoaderTaskStatus>();
    return *_load;
}

void SpriteNormalizer::HideWhileLoading() {
    SetTexture(nullptr);
}

void SpriteNormalizer::CancelLoad() {
    if (*_load)
        (*_load)->IsAllowed = false;
}

template <class Target>
void SpriteNormalizer::Fit(Target& target, Vector2 pictureSize) const {
    // Avoids a division by zero; the target keeps its size.
    if (pictureSize.x <= 0 || pictureSize.y <= 0)
        return;
    const Vector2 box = BoundingBox->Size();
    const float byWidth = box.x / pictureSize.x;
    const float byHeight = box.y / pictureSize.y;
    const bool whole = typeOfNormalize == TypeOfNormalize::width || typeOfNormalize == TypeOfNormalize::inscribe;
    // For a box of 100 by 100 and a picture of 200 by 100 the factors are 0.5 and 1. The smaller
    // gives 100 by 50, all visible; the larger gives 200 by 100, which covers the box.
    const Vector2 fitted = pictureSize * (whole ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight));

    RectTransform& rect = *target.GetRectTransform();
    if (typeOfScale == TypeOfScale::rect) {
        rect.SetSize(fitted);
    } else {
        target.SetNativeSize();
        // The width alone is enough, since fitting kept the proportions. This mode needs
        // `CurrentBox`, which the other does not use.
        const float scale = fitted.x / rect.Size().x;
        CurrentBox->SetLocalScale({scale, scale, 1});
    }
}

} // namespace qv
