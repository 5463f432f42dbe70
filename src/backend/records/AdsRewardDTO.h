/*
 * Reads the bonus state once, in the constructor, from the "data" object of a reply; afterwards it
 * is a plain set of values.
 */
#pragma once

#include "core/records/json/JsonNode.h"
#include "core/text/ParseHelper.h"
#include "platform/Engine.h"

#include <string_view>

namespace qv {

// The state of the rewarded-ad bonus.
struct AdsRewardDTO {
    explicit AdsRewardDTO(std::string_view text) {
        const JsonNode reply = JsonNode::Parse(text);
        // Without "data" the members keep their initial values, and the clock is not consulted.
        if (!reply.Has("data"))
            return;
        const JsonNode data = reply["data"];
        Coins = data.Int("coins");
        Chips = data.Int("chips");
        CoinsDiff = data.Int("coins_diff");
        ChipsDiff = data.Int("chips_diff");
        AdsRewardValueCoins = data.Int("ads_reward_value_coins");
        AdsRewardValueChips = data.Int("ads_reward_value_chips");
        AdsRewardRecharge = data.Int("ads_reward_recharge");
        AdsRewardCounter = data.Int("ads_reward_counter");
        // Absent or unreadable: now, so that no countdown runs off by a zone offset.
        const platform::DateTime now = platform::Service<platform::Clock>().UtcNow();
        AdsRewardLast = ParseHelper::DecodeDateTime(data.OptionalText("ads_reward_last"), now);
    }

    int Coins = 0;
    int Chips = 0;
    int CoinsDiff = 0;
    int ChipsDiff = 0;
    int AdsRewardValueCoins = 0;
    int AdsRewardValueChips = 0;
    int AdsRewardRecharge = 0;
    int AdsRewardCounter = 0;
    // Remains the fallback date only when the reply had no "data"; with "data" but no usable date,
    // the current UTC time takes its place.
    platform::DateTime AdsRewardLast = ParseHelper::FallbackDate;
};

} // namespace qv
