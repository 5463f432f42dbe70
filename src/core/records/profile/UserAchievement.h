/*
 * Copies one entry of a profile's "user_achievements" list into plain fields, for `UserRating` to
 * look up by `AchievementId`.
 */
#pragma once

#include "core/records/json/JsonNode.h"

#include <string>

namespace qv {

struct UserAchievement {
    explicit UserAchievement(const JsonNode& node)
        : AchievementId(node.Text("achievement_id")), UserId(node.Text("user_id")), Size(node.Int("size")) {}

    std::string AchievementId;
    std::string UserId;
    int Size;
};

} // namespace qv
