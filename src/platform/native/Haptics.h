#pragma once

#include <memory>

namespace qv::platform {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// The device's vibration patterns.
class Haptics {
public:
    static std::unique_ptr<Haptics> CreateDefault();
    virtual ~Haptics() = default;

    virtual void Play(HapticPreset preset) = 0;
};

} // namespace qv::platform
