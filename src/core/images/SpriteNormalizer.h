#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

#include <memory>

namespace qv {

// Shared by a download and its target: whether the picture is still wanted.
struct LoaderTaskStatus {
    bool IsAllowed = true;
};

// Shows a picture fitted into a box.
class SpriteNormalizer : public platform::Component {
public:
    // The first and third show the whole picture; the other two cover the whole box.
    enum class TypeOfNormalize { width, height, inscribe, fill };

    // Whether the target's rectangle is resized, or `CurrentBox` scaled.
    enum class TypeOfScale { rect, scale };

    TypeOfNormalize typeOfNormalize = TypeOfNormalize::width;
    TypeOfScale typeOfScale = TypeOfScale::rect;

    // The targets: either or both.
    platform::Ref<platform::Image> Image;
    platform::Ref<platform::RawImage> RawImage;

    platform::Ref<platform::RectTransform> BoundingBox;
    platform::Ref<platform::RectTransform> CurrentBox;

    platform::SpritePtr CurrentSprite() const { return Image ? Image->GetSprite() : nullptr; }

    // No picture hides the targets. All three call off a download that is under way for this view.
    void Normalize(const platform::TexturePtr& texture);
    void SpriteNormalize(const platform::SpritePtr& sprite);
    void Hide();

    // Shows `texture` in the raw image as it is sized now, until a download that is under way replaces it.
    void SetTexture(const platform::TexturePtr& texture);

    // For the loaders: calls off the earlier download and gives the status of the new one.
    std::shared_ptr<LoaderTaskStatus> BeginLoad();
    void HideWhileLoading();

private:
    void CancelLoad();

    template <class Target>
    void Fit(Target& target, platform::Vector2 pictureSize) const;

    platform::Transient<std::shared_ptr<LoaderTaskStatus>> _load;
};

} // namespace qv
