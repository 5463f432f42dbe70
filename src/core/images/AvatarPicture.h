#pragma once

#include "core/images/SpriteNormalizer.h"
#include "platform/ui/builders/Graphics.h"

#include <string>

// The round portraits of users, for builders: the default picture lies under the user's own, and shows wherever a
// view hides that one or none has come.
namespace qv::AvatarPicture {

// The picture of a user who has none, as the image loaders name it.
inline constexpr const char* DefaultPath = "Quorvane/Images Loader/default_texture";

platform::SpritePtr DefaultSprite();
platform::TexturePtr DefaultTexture();

// The default picture alone, round, to lie under a view's own picture.
platform::Image& AddDefault(platform::ui::Parent parent, std::string name, const platform::ui::Place& place);

// A round image in `place` with the default picture, fitted into its own rectangle by the returned normalizer.
SpriteNormalizer& Add(platform::ui::Parent parent, std::string name, const platform::ui::Place& place);

// A disc of `disc` colour with the round picture `inset` within its edge; the normalizer is on the disc's object.
SpriteNormalizer& AddInDisc(platform::ui::Parent parent, std::string name, const platform::ui::Place& place,
                            float inset, platform::Color disc);

// The same as `Add` with a raw image, for views that show downloaded textures.
SpriteNormalizer& AddRaw(platform::ui::Parent parent, std::string name, const platform::ui::Place& place);

} // namespace qv::AvatarPicture
