#pragma once

#include <string>

namespace qv {

// The texts of the score list views that come from the localisation tables.
struct ScoreTerms {
    static constexpr const char* GoldenRoundFailed = "GamePlay/ScoreList/GoldenRoundFailed";
    static constexpr const char* AutoFall555 = "GamePlay/ScoreList/AutoFall555";

    static std::string Translate(const char* term);
};

} // namespace qv
