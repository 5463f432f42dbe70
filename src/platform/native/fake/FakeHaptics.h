#pragma once

#include "platform/native/Haptics.h"

#include <vector>

namespace qv::platform {

// Records and does nothing else. The desktop, which cannot vibrate, uses it too.
class FakeHaptics : public Haptics {
public:
    using Interface = Haptics;

    std::vector<HapticPreset> Played;

    void Play(HapticPreset preset) override { Played.push_back(preset); }
};

} // namespace qv::platform
