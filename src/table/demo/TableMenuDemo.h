#pragma once

namespace qv {

// Development scenes of the table's overlays over the cloth: the in-game menu open, its settings and store panels,
// the missed-move block and the disconnection block.
struct TableMenuDemo {
    static constexpr const char* MenuSceneName = "table menu demo";
    static constexpr const char* SettingsSceneName = "table menu settings demo";
    static constexpr const char* StoreSceneName = "table menu store demo";
    static constexpr const char* MissedSceneName = "table missed block demo";
    static constexpr const char* DisconnectSceneName = "table disconnect block demo";

    static void Register();
};

} // namespace qv
