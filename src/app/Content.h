#pragma once

namespace qv {

// Tells the current engine what the client is made of: every layer's managers, templates and scenes. It creates no
// object and chooses no backend, so tests and tools call it too.
void RegisterContent();

// The scene that the client starts in.
const char* FirstScene();

} // namespace qv
