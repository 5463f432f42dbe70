/*
 * Turns a progress percentage into a fraction held between 0 and 1: 45 becomes 0.45, and 130
 * becomes 1.
 */
#pragma once

#include "core/records/json/JsonNode.h"

#include <algorithm>
#include <string>

namespace qv {

struct UserAchievementCounter {
    explicit UserAchievementCounter(const JsonNode& node)
        : AchievementId(node.Text("achievement_id")), Progress(std::clamp(node.Int("progress") / 100.0f, 0.0f, 1.0f)) {}

    std::string AchievementId;
    float Progress;
};

} // namespace qv
