/*
 * Holds the items of a profile's achievement list and answers the scroller's questions about their
 * number, size and cells. `SetData` replaces the items and `ReloadData` shows them, so callers use
 * them in that order.
 */
#pragma once

#include "core/records/profile/UserRating.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/VirtualList.h"
#include "social/achievements/UserAchievementView.h"

#include <optional>
#include <vector>

namespace qv {

struct UserAchviementListItemData {
    Achievement achievement;
    bool obtained = false;
    // Empty when the profile has no record for this achievement; the same goes for the counter.
    std::optional<UserAchievement> userAchievement;
    std::optional<UserAchievementCounter> userAchievementCounter;
};

// A cell of the full list of achievements.
class UserAchviementListItem : public platform::CellView {
public:
    platform::Ref<UserAchievementView> _userAchievementView;

    void SetData(const UserAchviementListItemData& data);

private:
    std::optional<UserAchviementListItemData> _data;
};

// A profile's full list of achievements, held families first.
class UserAchievementsList : public platform::Component, public platform::ListDataSource {
public:
    static constexpr int Groups = 10;
    static constexpr float CellSize = 128;

    platform::Ref<platform::VirtualList> Scroller;
    platform::Ref<UserAchviementListItem> CellTemplate;
    platform::Ref<platform::Text> AchievemetnsLabel; // Optional.

    // Does not call `ReloadData`, so the caller does that once the items are in place.
    void SetData(const UserRating& record);
    void ReloadData();

    const std::vector<UserAchviementListItemData>& Items() const { return _data; }

    int GetNumberOfCells(platform::VirtualList&) override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(platform::VirtualList&, int) override { return CellSize; }
    platform::CellView& GetCellView(platform::VirtualList& list, int dataIndex, int cellIndex) override;

protected:
    void Start() override { Register(); }
    void OnEnable() override { Register(); }

private:
    void Register();

    // Kept in display order: the scroller's `dataIndex` is an index into this vector.
    std::vector<UserAchviementListItemData> _data;
};

} // namespace qv
