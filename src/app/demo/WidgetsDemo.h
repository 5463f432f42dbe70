#pragma once

namespace qv {

// Development scenes: one with the text and selection widgets, the image meshes and the gallery tools, and one with
// the audio menu open.
struct WidgetsDemo {
    static constexpr const char* SceneName = "widgets demo";
    static constexpr const char* AudioMenuSceneName = "audio menu demo";

    static void Register();
};

} // namespace qv
