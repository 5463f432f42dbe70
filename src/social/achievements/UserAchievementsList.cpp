/*
 * Joins the sorted achievements with a profile's own records and counters, and feeds them to a
 * virtual list. The list's `SetData` builds the items and the label, then `ReloadData` tells the
 * scroller to draw. The scroller asks `GetCellView` for a cell by index, and the cell passes its
 * item on to its `UserAchievementView`.
 */
#include "social/achievements/UserAchievementsList.h"

#include "core/managers/Managers.h"
#include "core/services/AchievementCatalogue.h"
#include "platform/text/Localization.h"
#include "social/achievements/AchievementOrdering.h"

namespace qv {

using namespace platform;

void UserAchviementListItem::SetData(const UserAchviementListItemData& data) {
    _data = data;
    if (!_userAchievementView)
        return;
    // An empty optional becomes a null pointer; the last null says that no tapped icon is the
    // source.
    _userAchievementView->Set(data.achievement, data.obtained, data.userAchievement ? &*data.userAchievement : nullptr,
                              data.userAchievementCounter ? &*data.userAchievementCounter : nullptr, nullptr);
    // `Set` leaves the fill hidden, and nothing else in a list would show it.
    _userAchievementView->ShowProgressImmidiately();
}

void UserAchievementsList::Register() {
    // Called from `Start`, `OnEnable` and `SetData`, whichever runs first; a data source already
    // set is kept.
    if (Scroller && !Scroller->DataSource())
        Scroller->SetDataSource(this);
}

void UserAchievementsList::SetData(const UserRating& record) {
    _data.clear();
    Register();
    const auto* catalogue = Managers::Instance()->Products<AchievementCatalogue>();
    const std::vector<Achievement>* list = catalogue ? catalogue->Achievements() : nullptr;
    int held = 0;
    int total = 0;
    if (list) {
        const OrderedAchievements ordered = SortAchievements(*list, record, Groups);
        for (const Achievement& achievement : ordered.Achievements) {
            const UserAchievement* mine = record.FindUserAchievement(achievement.Id);
            const UserAchievementCounter* counter = record.FindUserAchievementCounter(achievement.Id);
            // The item holds copies, so it does not depend on `record` after this call.
            _data.push_back({achievement, achievement.Obtained, mine ? std::optional(*mine) : std::nullopt,
                             counter ? std::optional(*counter) : std::nullopt});
        }
        held = ordered.Held;
        total = static_cast<int>(list->size());
    }
    // With no catalogue the label is still written, with 0 and 0.
    if (AchievemetnsLabel)
        AchievemetnsLabel->SetText(Translate("Popup/Profile/AchievementsLabel3", held, total));
}

void UserAchievementsList::ReloadData() {
    if (Scroller)
        Scroller->ReloadData();
}

CellView& UserAchievementsList::GetCellView(VirtualList& list, int dataIndex, int) {
    auto& cell = list.GetCellView(*CellTemplate);
    cell.SetData(_data.at(static_cast<std::size_t>(dataIndex)));
    return cell;
}

} // namespace qv
