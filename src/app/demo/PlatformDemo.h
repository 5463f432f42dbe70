#pragma once

namespace qv {

// A development scene that shows what the platform layer draws.
struct PlatformDemo {
    static constexpr const char* SceneName = "platform demo";

    static void Register();
};

} // namespace qv
