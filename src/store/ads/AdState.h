/*
 * Names the stages of an ad under fixed numbers.
 */
#pragma once

namespace qv {

enum class AdState { Loading = 0, Loaded = 1, Showing = 2, Unloaded = 3 };

} // namespace qv
