#pragma once

#include <string_view>

namespace qv::StartScene {

inline constexpr std::string_view Name = "start";

// The start scene: the pack download bar, the terms consent and the silent sign-in.
void Register();

// Builds the scene into the scene that is loading.
void Build();

} // namespace qv::StartScene
