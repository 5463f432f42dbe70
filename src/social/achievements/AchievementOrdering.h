#pragma once

#include "core/records/catalogue/Achievement.h"
#include "core/records/profile/UserRating.h"

#include <climits>
#include <vector>

namespace qv {

// Achievements shown together: one alone, or a family of one group number.
struct AchievementGroup {
    std::vector<Achievement> Achievements;
    int Priority = INT_MAX;
    bool Obtained = false;
};

struct OrderedAchievements {
    // Copies of the catalogue's entries, with `Obtained` written for the record's user.
    std::vector<Achievement> Achievements;
    int Held = 0;
};

// The catalogue's visible achievements in display order: groups with a held member first (their priority less
// 1000), each group's members by priority. Group numbers below 0 or from `groupCount` on are left out.
OrderedAchievements SortAchievements(const std::vector<Achievement>& catalogue, const UserRating& record,
                                     int groupCount);

} // namespace qv
