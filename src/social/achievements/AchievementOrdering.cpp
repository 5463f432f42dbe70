/*
 * Turns the catalogue into one flat display list and counts the achievements the user holds.
 * Visible entries are copied into groups, the groups are sorted, and their sorted members are
 * appended one group after another, so a family stays together.
 */
#include "social/achievements/AchievementOrdering.h"

#include <algorithm>

namespace qv {

namespace {

constexpr int HeldBonus = 1000;

} // namespace

OrderedAchievements SortAchievements(const std::vector<Achievement>& catalogue, const UserRating& record,
                                     int groupCount) {
    OrderedAchievements result;
    std::vector<AchievementGroup> groups;
    const auto add = [&](AchievementGroup& group, Achievement achievement) {
        const bool held = record.FindUserAchievement(achievement.Id) != nullptr;
        if (held)
            ++result.Held;
        group.Obtained = group.Obtained || held;
        // A new group starts at INT_MAX, so its first member sets the priority and later ones can
        // only lower it.
        group.Priority = std::min(group.Priority, achievement.Priority);
        achievement.Obtained = held;
        group.Achievements.push_back(std::move(achievement));
    };
    for (const Achievement& achievement : catalogue)
        if (!achievement.Hidden && achievement.Group == 0)
            add(groups.emplace_back(), achievement);
    for (int g = 1; g < groupCount; ++g) {
        AchievementGroup family;
        for (const Achievement& achievement : catalogue)
            if (!achievement.Hidden && achievement.Group == g)
                add(family, achievement);
        if (!family.Achievements.empty())
            groups.push_back(std::move(family));
    }
    // Done once all members are in, since any of them can make the group held. A held group of
    // priority 30 becomes -970 and precedes an unheld one of 5.
    for (AchievementGroup& group : groups)
        if (group.Obtained)
            group.Priority -= HeldBonus;
    // A stable sort keeps the order of building on equal priorities: single achievements in
    // catalogue order, then families by number.
    std::ranges::stable_sort(groups, {}, &AchievementGroup::Priority);
    for (AchievementGroup& group : groups) {
        std::ranges::stable_sort(group.Achievements, {}, &Achievement::Priority);
        for (Achievement& achievement : group.Achievements)
            result.Achievements.push_back(std::move(achievement));
    }
    return result;
}

} // namespace qv
