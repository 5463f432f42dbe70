#pragma once

namespace qv {

// Development scenes: the score list panel of a finished game in each style, with the fourth header line, the
// Alt style at a game's falls at 555, and the table-style screen at the end of a game.
struct ScoreListDemo {
    static constexpr const char* SimpleScene = "score list simple demo";
    static constexpr const char* StandardScene = "score list standard demo";
    static constexpr const char* AltScene = "score list alt demo";
    static constexpr const char* FourLinesScene = "score list four lines demo";
    static constexpr const char* AltFallsScene = "score list alt falls demo";
    static constexpr const char* TableScene = "score table demo";

    // The games the scenes show: the last command of each, as the offline server wrote it.
    static constexpr const char* FinishedGame = "Demo/ScoreLists/seed-2435";
    static constexpr const char* FallsGame = "Demo/ScoreLists/seed-1253";

    static void Register();
};

} // namespace qv
