/*
 * Builds round portraits in which a default picture lies beneath the user's own. `Add`,
 * `AddInDisc` and `AddRaw` each create a box, a normalizer that fits pictures into it, and the two
 * layers. They return the normalizer, through which views later show or hide the upper layer. The
 * lower layer is not known to the normalizer, so hiding the user's picture uncovers it.
 */
#include "core/images/AvatarPicture.h"

#include "core/art/GameArt.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/sprites/WidgetSprites.h"

namespace qv::AvatarPicture {

using namespace platform;
using namespace platform::ui;

namespace {

// `owner` carries the component and `box` sets the limits; they differ for a portrait in a disc.
// With `inscribe` the whole picture is shown, never cropped.
SpriteNormalizer& Fitted(GameObject& owner, GameObject& box) {
    auto& picture = owner.AddComponent<SpriteNormalizer>();
    picture.typeOfNormalize = SpriteNormalizer::TypeOfNormalize::inscribe;
    picture.BoundingBox = box.GetRectTransform();
    return picture;
}

// The default picture stays under the user's, so that it shows whenever a view hides the user's.
Image& AddRoundImage(GameObject& box, std::string name) {
    Image& image = AddImage(box, std::move(name), Fill(), {}, Color::White());
    image.Round = true;
    // The picture fills its rectangle exactly; keeping the proportions is left to the normalizer,
    // which sizes that rectangle.
    image.PreserveAspect = false;
    image.SetSprite(DefaultSprite());
    return image;
}

} // namespace

// Gives none when the atlas is not there, so callers must accept an empty sprite.
SpritePtr DefaultSprite() {
    const SpriteAtlasPtr atlas = Service<SpriteLibrary>().GetAtlas(GameArt::Pictures);
    return atlas ? atlas->GetSprite(DefaultPath) : nullptr;
}

TexturePtr DefaultTexture() {
    const SpritePtr sprite = DefaultSprite();
    return sprite ? sprite->Source : nullptr;
}

Image& AddDefault(Parent parent, std::string name, const Place& place) {
    GameObject& box = AddBox(parent, std::move(name), place);
    return AddRoundImage(box, "Picture");
}

SpriteNormalizer& Add(Parent parent, std::string name, const Place& place) {
    GameObject& box = AddBox(parent, std::move(name), place);
    SpriteNormalizer& picture = Fitted(box, box);
    // Added before the user's picture so that it lies under it.
    AddRoundImage(box, "Default");
    picture.Image = AddRoundImage(box, "Picture");
    return picture;
}

SpriteNormalizer& AddInDisc(Parent parent, std::string name, const Place& place, float inset, Color disc) {
    Image& frame = AddImage(parent, std::move(name), place, WidgetSprites::Circle, disc);
    // The inset is taken from every side: a disc of 100 with an inset of 5 leaves 90 for the
    // picture.
    GameObject& area = AddBox(frame, "Avatar", Fill(Insets::All(inset)));
    SpriteNormalizer& picture = Fitted(frame.GetGameObject(), area);
    AddRoundImage(area, "Default");
    picture.Image = AddRoundImage(area, "Picture");
    return picture;
}

SpriteNormalizer& AddRaw(Parent parent, std::string name, const Place& place) {
    GameObject& box = AddBox(parent, std::move(name), place);
    SpriteNormalizer& picture = Fitted(box, box);
    AddRoundImage(box, "Default");
    auto& image = Add<RawImage>(box, "Picture", Fill());
    image.Round = true;
    // Until a download comes, the upper layer shows the default picture too.
    image.SetTexture(DefaultTexture());
    picture.RawImage = image;
    return picture;
}

} // namespace qv::AvatarPicture
