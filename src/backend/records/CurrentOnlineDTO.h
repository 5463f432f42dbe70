/*
 * Fills the counters and stakes from one JSON object, either at construction or by a later Parse
 * on the same instance.
 */
#pragma once

#include "core/records/DTO.h"

#include <string_view>

namespace qv {

// The online counters and the rating games' stakes on the game selection.
class CurrentOnlineDTO : public DTO {
public:
    explicit CurrentOnlineDTO(std::string_view text) { CurrentOnlineDTO::Parse(JsonNode::Parse(text)); }

    bool Parse(const JsonNode& node) override {
        // Anything but an object is refused before a member changes, so the earlier values, or the
        // initial ones, stay.
        if (!node.IsObject())
            return false;
        _node = node;
        RatingGamesCount = node.Int("rating_games_count");
        CustomGamesCount = node.Int("custom_games_count");
        // These four defaults repeat the members' initial values, so a missing key gives the same
        // stakes as a refused reply; the full and short games differ.
        RatingGameChipsBet = node.Int("rating_game_full_chips_bet", 100);
        RatingGameShortChipsBet = node.Int("rating_game_short_chips_bet", 150);
        RatingGameRating = node.Int("rating_game_full_rating", 150);
        RatingGameShortRating = node.Int("rating_game_short_rating", 100);
        return true;
    }
    using DTO::Parse;

    int RatingGamesCount = 0;
    int CustomGamesCount = 0;
    int RatingGameChipsBet = 100;
    int RatingGameShortChipsBet = 150;
    int RatingGameRating = 150; // Per cent.
    int RatingGameShortRating = 100;
};

} // namespace qv
