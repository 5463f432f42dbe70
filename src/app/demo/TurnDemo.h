#pragma once

namespace qv {

// Development scenes: a new offline game on the real table with the your-turn banner shown over it, alone and under
// the in-game menu, for pictures.
struct TurnDemo {
    static constexpr const char* SceneName = "your turn demo";
    static constexpr const char* MenuSceneName = "your turn menu demo";

    static void Register();
};

} // namespace qv
