#pragma once

namespace qv {

// A development scene: three open popups over a blurred table, and a bar of widgets that opens them again.
struct PopupsDemo {
    static constexpr const char* SceneName = "popups demo";

    static void Register();
};

} // namespace qv
