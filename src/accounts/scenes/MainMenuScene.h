#pragma once

namespace qv::MainMenuScene {

// The scene "main menu" as far as the sign-in needs it: a caption, the session guard and the sign-in listeners.
void Register();

// Builds the scene into the scene that is loading.
void Build();

} // namespace qv::MainMenuScene
