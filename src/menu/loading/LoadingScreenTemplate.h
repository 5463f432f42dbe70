#pragma once

#include <string_view>

namespace qv {

class LoadingScreenLogic;

// The template "Loading screen": a canvas over everything with a hint and a flying phrase, which fades in, loads
// its scene, stays a second and fades out.
namespace LoadingScreenTemplate {

inline constexpr std::string_view Name = "Loading screen";
inline constexpr float FadeSeconds = 0.3f;
inline constexpr float CoveredSeconds = 1.0f;
inline constexpr int SortingOrder = 500;

void Register();

// A closed loading screen in the current scene. Null when the template is not registered.
LoadingScreenLogic* Instantiate();

} // namespace LoadingScreenTemplate
} // namespace qv
