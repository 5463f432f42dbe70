#pragma once

namespace qv {

// Projected shadows are cast only above this graphics quality.
inline constexpr int LowestShadowQuality = 1;

// The graphics quality of the quality manager.
int CurrentQuality();

} // namespace qv
