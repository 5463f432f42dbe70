#pragma once

namespace qv {

// Tells the current engine what the client is made of: every layer's managers, templates and scenes. It creates no
// object and chooses no backend, so tests and tools call it too.
void RegisterContent();

// Builds the main menu as the client shows it: the menu scene with every layer's popups and buttons.
void BuildMainMenu();

// Builds the card table as the client shows it: the table scene with the real chat, end screens and popups.
void BuildGamePlay();

// The scene that the client starts in.
const char* FirstScene();

} // namespace qv
