/*
 * Turns the JSON result of one seat into a record and answers how much of its rating came from
 * boosters, bonuses or a rewarded video. The totals are worked out from `ScoreDetails` on each
 * call.
 */
#include "engine/model/ScoreDetailing.h"

#include "core/records/ClampedSum.h"

namespace qv {

namespace {

// The member pointer picks which items count; an empty list gives 0.
int SumOfRatings(const std::vector<ScoreDetail>& items, bool (ScoreDetail::*counts)() const) {
    int sum = 0;
    for (const ScoreDetail& item : items)
        if ((item.*counts)())
            sum = ClampedSum({sum, item.Rating});
    return sum;
}

} // namespace

ScoreDetailing::ScoreDetailing(const JsonNode& node)
    : UserId(node.Text("user_id")), Elo(node.Int("elo")), Coins(node.Int("coins")), Chips(node.Int("chips")),
      CoinsBet(node.Int("coins_bet")), ChipsBet(node.Int("chips_bet")), Win(node.Flag("win")),
      Protected(node.Flag("protected")), ScoreDetails(node.List<ScoreDetail>("details")) {}

int ScoreDetailing::GetBoosterPoints() const {
    return SumOfRatings(ScoreDetails, &ScoreDetail::IsBooster);
}

int ScoreDetailing::GetBonusPoints() const {
    return SumOfRatings(ScoreDetails, &ScoreDetail::IsBonus);
}

// With "ads" bonuses of 10 and 20 this returns 10, while `GetBonusPoints` adds both.
int ScoreDetailing::GetAdsBonusPoints() const {
    for (const ScoreDetail& item : ScoreDetails)
        if (item.IsBonus() && item.SourceX == "ads")
            return item.Rating;
    return 0;
}

} // namespace qv
