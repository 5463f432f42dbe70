#pragma once

#include "core/records/QLeague.h"
#include "core/records/profile/UserRating.h"
#include "gameend/views/PromoSeriesView.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/CellView.h"

namespace qv {

struct HallOfFameItemData {
    static constexpr int Other = 0;
    static constexpr int Own = 1;
    static constexpr int Gap = 2;

    int Type = Other;
    qv::UserRating UserRating; // Of the rows of users.
    QLeague League = QLeague::newbie; // Of the gap row.
    int Count = 0;                    // The players the gap stands for.
};

// A row of the hall of fame: another user, the signed-in user, or the gap between the top and the segment.
class HallOfFameItemView : public platform::CellView {
public:
    platform::Ref<platform::GameObject> PointsCell, PointsChangeCell, GamesTotalCell, MedalsCell, CountryCell,
        StatusCell, PromoCell;
    platform::Ref<platform::Text> DivisionPlace, ScreenName, Points, PointsWithPointsChange, PointsChange, GamesTotal,
        Medals;
    platform::Ref<platform::Image> Country;
    platform::Ref<platform::GameObject> StatusOnline, StatusOffline;
    platform::Ref<qv::PromoSeriesView> PromoSeriesView;
    platform::Ref<platform::Text> RazdelLabel, LeagueLabel;
    platform::Ref<platform::Image> League;
    platform::SpriteAtlasPtr FlagsAtlas, LeaguesAtlas;
    platform::Ref<platform::GameObject> MainBackground, OtherBackground, RazdelContainer;
    std::vector<platform::Ref<platform::GameObject>> CellBorders;

    void SetData(const HallOfFameItemData& data);
    void SetRazdel(QLeague league, int count);
    // Opens the profile of another user's row.
    void ShowProfile();

    const HallOfFameItemData& Data() const { return _data; }

private:
    void DrawUser(const UserRating& user);

    HallOfFameItemData _data;
};

} // namespace qv
