#pragma once

namespace qv {

// Stand-ins for the scenes of the start, the sign-in and the main menu, until those are built: enough for a game to
// start and to be left. Registered before every other scene, so that "start" and "authorization" keep build indexes
// 0 and 1, which start no music.
struct StandInScenes {
    static constexpr const char* StartScene = "start";

    static void RegisterFirst(); // "start" and "authorization".
    static void RegisterMainMenu();
};

} // namespace qv
