#pragma once

namespace qv {

enum class MyHapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

class HapticManager {
public:
    // The stored preference.
    static bool IsHapticEnabled();
    static void SetHapticEnabled(bool enabled);

    // Does nothing while haptics are off or a bot is playing the user's seat.
    static void Trigger(MyHapticType hapticType);
};

} // namespace qv
