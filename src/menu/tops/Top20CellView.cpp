/*
 * Draws one user's row of the all-time top from a place and a rating, leaving out any part the
 * scene has not set. Avatar, name, flag and achievements go through TopRowParts, which does its
 * own null checks.
 */
#include "menu/tops/Top20CellView.h"

#include "core/records/EnumNames.h"
#include "menu/tops/TopRowParts.h"

#include <string>

namespace qv {

using namespace platform;

void Top20CellView::SetData(const Top20CellData& data) {
    const UserRating& user = data.Rating;
    if (Place)
        Place->SetText(std::to_string(data.Place));
    TopRowParts::SetAvatar(Avatar.Get(), Transparent, user.AvatarThumb());
    if (LeagueMark && LeaguesAtlas)
        LeagueMark->SetSprite(LeaguesAtlas->GetSprite("league mark " + std::string(EnumName(user.League))));
    TopRowParts::SetName(Username.Get(), user.Username());
    if (Rating)
        Rating->SetText(std::to_string(user.Rating));
    if (AchievementsCount)
        AchievementsCount->SetText(std::to_string(user.AchievementsCounter));
    TopRowParts::SetFlag(Flag.Get(), FlagsAtlas, user.Country);
    // With false, filling still stops at an achievement the catalogue does not know, but nothing
    // is logged.
    TopRowParts::Fill(Achievements, user, false);
}

} // namespace qv
