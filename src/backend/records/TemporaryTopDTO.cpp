/*
 * Builds a temporary top from its JSON node and measures how long it runs.
 */
#include "backend/records/TemporaryTopDTO.h"

#include "core/text/ParseHelper.h"
#include "platform/Engine.h"

namespace qv {

using namespace platform;

namespace {

DateTime Date(const JsonNode& node, std::string_view key) {
    return ParseHelper::DecodeDateTime(node.OptionalText(key), Service<Clock>().LocalNow());
}

} // namespace

TemporaryTopDTO::TemporaryTopDTO(const JsonNode& node)
    : StartedAt(Date(node, "started_at")), FinishedAt(Date(node, "finished_at")), Score(node.Int("score")),
      Rank(node.Int("rank")), Completed(node.Flag("completed")) {
    for (const JsonNode& element : node["user_list"].Elements()) {
        UserRating& profile = UserList.emplace_back(element.AsText());
        // The size is taken after the append, so the first user gets 1 and the third gets 3.
        profile.DivisionRank = static_cast<int>(UserList.size());
    }
    for (const JsonNode& element : node["score_list"].Elements())
        ScoreList.push_back(element.AsInt());
    // Ids keep the order of the keys, but not their place: "7", "0", "9" become "7", "9".
    for (const char* key : {"reward_1_id", "reward_2_id", "reward_3_id"})
        if (std::string id = node.Text(key); id != "0")
            RewardIds.push_back(std::move(id));
}

double TemporaryTopDTO::SpanDays() const {
    using Days = std::chrono::duration<double, std::ratio<86400>>;
    // Days are fractional, so 36 hours give 1.5 instead of being cut to 1.
    return std::chrono::duration_cast<Days>(FinishedAt - StartedAt).count();
}

} // namespace qv
