#pragma once

namespace qv::platform {

// What the client asks of the device. Each backend honours the settings it has a counterpart for.
struct DeviceSettings {
    int TargetFrameRate = 60;
    bool ScreenMaySleep = true;

    // The desktop has one pointer, no gyroscope and one way to draw.
    bool MultiTouch = true;
    bool Gyroscope = true;
    int QualityLevel = 0;
};

} // namespace qv::platform
