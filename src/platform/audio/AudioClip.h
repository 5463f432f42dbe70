#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qv::platform {

// A mono sound.
struct AudioClip {
    std::string Name;
    float Length = 0;      // Seconds.
    int Frequency = 44100; // Samples per second.

    // The level, from -1 to 1, at a time within the clip; none is silence. The audio thread calls it.
    std::function<float(double seconds)> Wave;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace qv::platform
