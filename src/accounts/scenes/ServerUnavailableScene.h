#pragma once

namespace qv::ServerUnavailableScene {

// The scene "server unavailable": a message and a button that quits.
void Register();

} // namespace qv::ServerUnavailableScene
