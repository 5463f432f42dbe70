#pragma once

namespace qv::AuthorizationScene {

// The scene "authorization": the sign-in choices of the build.
void Register();

// Builds the scene into the scene that is loading.
void Build();

} // namespace qv::AuthorizationScene
