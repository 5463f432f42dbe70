#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/records/profile/UserRating.h"
#include "platform/scene/GameObject.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Image.h"

#include <type_traits>
#include <vector>

namespace qv::TopRowParts {

// Slot i shows the user's achievement i while the user has more than i; filling stops at the first achievement the
// catalogue does not hold. `checkEntries` also stops at an entry without id and logs why.
void Fill(const std::vector<platform::Ref<platform::Image>>& slots, const UserRating& user, bool checkEntries);

// The flag named by the country code, or "RUS" when the atlas has none.
void SetFlag(platform::Image* flag, const platform::SpriteAtlasPtr& atlas, const std::string& country);

// The placeholder at once, then the user's picture from the image cache.
void SetAvatar(SpriteNormalizer* avatar, const platform::SpritePtr& placeholder, const std::string& thumb);

// Switches a part on or off; nothing for none.
template <class T>
void SetActive(const platform::Ref<T>& part, bool on) {
    if (!part)
        return;
    if constexpr (std::is_same_v<T, platform::GameObject>)
        part->SetActive(on);
    else
        part->GetGameObject().SetActive(on);
}

// A name from the back end, shown as typed and never as markup.
void SetName(platform::Text* label, const std::string& name);

} // namespace qv::TopRowParts
