/*
 * Names the scenes as compile-time constants, in the string view form that the load methods of
 * `QScenesManager` take.
 */
#pragma once

#include <string_view>

namespace qv::SceneNames {

inline constexpr std::string_view Authorization = "authorization";
inline constexpr std::string_view MainMenu = "main menu";
inline constexpr std::string_view GamePlay = "game play";
inline constexpr std::string_view ServerUnavailable = "server unavailable";

} // namespace qv::SceneNames
