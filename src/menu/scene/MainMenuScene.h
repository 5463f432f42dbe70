#pragma once

#include <string_view>

namespace qv::MainMenuScene {

// Reference width of the menu's canvas and the mini-profile strip that stays in view.
inline constexpr float MiniProfileWidth = 327;

// The scene "main menu" and the template "Loading screen".
void Register();

// Builds the scene into the scene that is loading.
void Build();

} // namespace qv::MainMenuScene
