#pragma once

#include <functional>

namespace qv {

// The menu's own-profile block, as the menu's screens ask it to redraw. The block fills the slots when it is placed;
// until then a call is only logged.
class OwnProfileBlock {
public:
    // Fetches the profile again and redraws.
    static inline std::function<void()> UpdateProfile;
    // Redraws from the cached profile.
    static inline std::function<void()> UpdateProfileFromCache;

    static void RequestUpdate();
    static void RequestUpdateFromCache();
};

} // namespace qv
