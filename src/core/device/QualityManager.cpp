/*
 * Sets the device up at initialisation and turns each quality request into the full level.
 */
#include "core/device/QualityManager.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/DeviceSettings.h"

namespace qv {

using namespace platform;

namespace {
constexpr int FramesPerSecond = 60;
}

void QualityManager::OnInit(const ManagerArgs&) {
    auto& device = Service<DeviceSettings>();
    device.MultiTouch = false;
    device.Gyroscope = false;
    device.ScreenMaySleep = false;
    // Also writes the preference, so the preference manager must be available by now.
    SetQuality(FullQuality);
}

void QualityManager::SetQuality(int) {
    auto& device = Service<DeviceSettings>();
    device.QualityLevel = FullQuality;
    // Raised after the device has its level, and on each call, even when nothing differs.
    RiseQualityChangedEvent();
    Managers::Instance()->Preferences()->SetQualityIndex(FullQuality);
    device.TargetFrameRate = FramesPerSecond;
}

} // namespace qv
