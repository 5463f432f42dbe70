#pragma once

namespace qv {

// Tells the current engine what the client is made of: every layer's managers, templates and scenes. It creates no
// object and chooses no backend, so tests and tools call it too.
void RegisterContent();

} // namespace qv
