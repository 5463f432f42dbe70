/*
 * Translates haptic types into platform presets and plays them. The on/off switch is not kept here
 * but read from the user preferences on each trigger, so a change counts from the next one.
 */
#include "core/device/HapticManager.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/services/ActiveTable.h"
#include "platform/native/Haptics.h"

#include <array>

namespace qv {

using namespace platform;

namespace {

// In the order of `MyHapticType`.
constexpr std::array Presets{HapticPreset::Selection,   HapticPreset::Success,     HapticPreset::Warning,
                             HapticPreset::Failure,     HapticPreset::LightImpact, HapticPreset::MediumImpact,
                             HapticPreset::HeavyImpact, HapticPreset::RigidImpact, HapticPreset::SoftImpact};

} // namespace

bool HapticManager::IsHapticEnabled() {
    return Managers::Instance()->Preferences()->IsHapticEnabled();
}

void HapticManager::SetHapticEnabled(bool enabled) {
    Managers::Instance()->Preferences()->SetHapticEnabled(enabled);
}

void HapticManager::Trigger(MyHapticType hapticType) {
    // The table is tested before it is asked, so haptics also work while no table is active.
    if (!IsHapticEnabled() || (ActiveTable::Current && ActiveTable::Current->IsUserMissed()))
        return;
    // None is 9, one past the nine presets, so it plays nothing. A type added before None needs a
    // preset at the same position.
    if (const auto index = static_cast<std::size_t>(hapticType); index < Presets.size())
        Service<Haptics>().Play(Presets[index]);
}

} // namespace qv
