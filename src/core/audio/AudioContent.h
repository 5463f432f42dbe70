#pragma once

namespace qv {

// Registers the mixer groups and the two table templates that the build settings name.
void RegisterAudioContent();

} // namespace qv
