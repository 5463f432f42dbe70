#pragma once

#include "core/settings/GameSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view GameSettingsPath = "Quorvane/Settings";

// Neither settings nor an error when the asset is absent.
struct LoadedGameSettings {
    std::optional<GameSettings> Settings;
    std::string Error;
};

// The asset is a JSON object whose members are named as the fields. An absent member leaves the field's default; one
// of the wrong type is an error.
LoadedGameSettings LoadGameSettings();

} // namespace qv
