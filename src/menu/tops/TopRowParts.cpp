/*
 * Holds the drawing steps that the rows of the different tops have in common. Each function
 * accepts missing scene parts and puts a default in place of missing user data where there is one,
 * so the cells can call them without checks of their own.
 */
#include "menu/tops/TopRowParts.h"

#include "core/art/GameArt.h"
#include "core/debug/QDebug.h"
#include "core/images/ImagesLoaderManager.h"
#include "core/managers/Managers.h"
#include "core/services/AchievementCatalogue.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"

namespace qv::TopRowParts {

using namespace platform;

// All slots are hidden first, so a row drawn again for another user keeps no old badges. With four
// slots and three achievements, the second of them unknown to the catalogue, slot 0 is shown and
// the other three stay hidden.
void Fill(const std::vector<Ref<Image>>& slots, const UserRating& user, bool checkEntries) {
    const std::vector<UserAchievement>& owned = user.UserAchievements;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i])
            slots[i]->GetGameObject().SetActive(false);
    const AchievementCatalogue* catalogue = Managers::Instance()->Products<AchievementCatalogue>();
    const SpriteAtlasPtr atlas = Service<SpriteLibrary>().GetAtlas(GameArt::Achievements);
    for (std::size_t i = 0; i < slots.size() && i < owned.size(); ++i) {
        if (checkEntries && owned[i].AchievementId.empty()) {
            QDebug::Log("TopTempCellView SetAchievements. userAchievements[i].AchievementId is null");
            return;
        }
        const Achievement* achievement = catalogue ? catalogue->GetAchievement(owned[i].AchievementId) : nullptr;
        if (!achievement) {
            if (checkEntries)
                QDebug::Log("TopTempCellView SetAchievements. achievment is null, id: " + owned[i].AchievementId);
            return;
        }
        // An unset slot is skipped but still uses up its achievement, so later ones keep their
        // positions.
        if (!slots[i])
            continue;
        slots[i]->GetGameObject().SetActive(true);
        if (atlas)
            slots[i]->SetSprite(atlas->GetSprite(achievement->Codename));
    }
}

void SetFlag(Image* flag, const SpriteAtlasPtr& atlas, const std::string& country) {
    if (!flag || !atlas)
        return;
    // An empty code skips the lookup and goes straight to the "RUS" flag.
    SpritePtr sprite = country.empty() ? nullptr : atlas->GetSprite(country);
    flag->SetSprite(sprite ? sprite : atlas->GetSprite("RUS"));
}

void SetAvatar(SpriteNormalizer* avatar, const SpritePtr& placeholder, const std::string& thumb) {
    if (!avatar)
        return;
    // Set before any loading, so a row drawn again does not show the previous user's picture while
    // the new one is on its way.
    avatar->SpriteNormalize(placeholder);
    // A thumb of "0" counts as no picture, just like an empty one; the placeholder then stays.
    if (!thumb.empty() && thumb != "0")
        if (ImagesLoaderManager* loader = ImagesLoaderManager::Instance())
            loader->LoadImg(thumb, avatar);
}

void SetName(Text* label, const std::string& name) {
    if (!label)
        return;
    // Turned off before the text is set, so tags inside a user's name appear as plain characters.
    label->RichText = false;
    label->SetText(name);
}

} // namespace qv::TopRowParts
