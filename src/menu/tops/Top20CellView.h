/*
 * Pairs the row's data with the view that draws it. The place travels beside the rating because it
 * comes from elsewhere: the position in the list, or the user's total rank for the own row.
 */
#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/records/profile/UserRating.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/CellView.h"

namespace qv {

struct Top20CellData {
    int Place = 0;
    UserRating Rating;
};

// A row of the all-time top: place, avatar, league mark, name, rating, achievements and flag.
class Top20CellView : public platform::CellView {
public:
    platform::Ref<platform::Text> Place;
    platform::Ref<SpriteNormalizer> Avatar;
    // Shown in place of the avatar until the user's picture has loaded, and kept when there is
    // none.
    platform::SpritePtr Transparent;
    platform::Ref<platform::Image> LeagueMark;
    platform::Ref<platform::Text> Username;
    platform::Ref<platform::Text> Rating;
    platform::Ref<platform::Text> AchievementsCount;
    platform::Ref<platform::Image> Flag;
    // Order matters: slot 0 takes the user's first achievement, slot 1 the second.
    std::vector<platform::Ref<platform::Image>> Achievements;
    platform::SpriteAtlasPtr LeaguesAtlas;
    platform::SpriteAtlasPtr FlagsAtlas;

    void SetData(const Top20CellData& data);
};

} // namespace qv
