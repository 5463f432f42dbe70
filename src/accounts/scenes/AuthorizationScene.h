#pragma once

namespace qv::AuthorizationScene {

// The scene "authorization": the sign-in choices of the build.
void Register();

} // namespace qv::AuthorizationScene
