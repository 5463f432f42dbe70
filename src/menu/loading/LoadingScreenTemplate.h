#pragma once

#include <string_view>

namespace qv {

class LoadingScreenFlyingText;
class LoadingScreenLogic;

namespace platform {
class GameObject;
}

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

// The flying phrase, `y` above the centre of `root`, which holds its flight.
LoadingScreenFlyingText& AddFlyingText(platform::GameObject& root, float y);

} // namespace LoadingScreenTemplate
} // namespace qv
