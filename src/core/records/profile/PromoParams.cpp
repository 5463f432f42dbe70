/*
 * Copies the series fields out of the profile and keeps the node itself for printing.
 */
#include "core/records/profile/PromoParams.h"

#include "core/records/json/JsonWriter.h"

namespace qv {

PromoParams::PromoParams(const JsonNode& profile)
    : PromoSize(profile.Int("promo_size")), PromoGame(profile.Flag("promo_game")), PromoType(profile.Int("promo_type")),
      PromoWinCount(profile.Int("promo_win_count")), PromoLooseCount(profile.Int("promo_loose_count")),
      DeflationGame(profile.Flag("deflation_game")), DeflationSeries(profile.Int("deflation_series")),
      DeflationSize(profile.Int("deflation_size")), _node(profile) {
    // The list arrives newest first and is turned round, so that `AddLoose` can append: 1, 0, 0
    // becomes false, false, true.
    const auto newestFirst = profile["promo_history"].Elements();
    for (auto game = newestFirst.rbegin(); game != newestFirst.rend(); ++game)
        PromoHistory.push_back(game->AsInt() > 0);
}

// Prints the node, not the fields, so a loss added by `AddLoose` does not show.
std::string PromoParams::ToString() const {
    return _node ? IndentedJson(_node.Value()) : "empty";
}

} // namespace qv
