#pragma once

namespace qv::MainMenuScene {

// The scene "main menu" as far as the sign-in needs it: a caption, the session guard and the sign-in listeners.
void Register();

} // namespace qv::MainMenuScene
