/*
 * Shows the vibration setting on a switch, reading it anew at each enable, and flips it through
 * HapticManager on a click.
 */
#include "table/menu/HapticSetSettings.h"

#include "core/device/HapticManager.h"

namespace qv {

void HapticSetSettings::OnEnable() {
    if (Toggle)
        Toggle->SetIsOn(HapticManager::IsHapticEnabled());
}

void HapticSetSettings::ClickSwitchHaptic() {
    const bool enabled = !HapticManager::IsHapticEnabled();
    HapticManager::SetHapticEnabled(enabled);
    if (Toggle)
        Toggle->SetIsOn(enabled);
}

} // namespace qv
