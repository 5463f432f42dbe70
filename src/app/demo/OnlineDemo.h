#pragma once

namespace qv {

// Development scenes for pictures against a back end: each goes the real way from the scene "start" (the device's
// sign-in, the main menu, a rating game's table or a free room), then acts as a player would, by taps on the screen,
// and ends the run once the view to be looked at stands.
struct OnlineDemo {
    static void Register();
};

} // namespace qv
