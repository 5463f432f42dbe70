#pragma once

#include <string_view>

namespace qv::platform {

// The name the back end knows this client's platform by. The desktop build goes as the Android one: its packs and
// reports are those of Android.
inline constexpr std::string_view RunningPlatformName = "Android";

} // namespace qv::platform
