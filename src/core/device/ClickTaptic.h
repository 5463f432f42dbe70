#pragma once

#include "core/device/HapticManager.h"
#include "platform/input/Handlers.h"
#include "platform/scene/Component.h"

namespace qv {

// Vibrates when a press on its object is released.
class ClickTaptic : public platform::Component, public platform::PressHandler {
public:
    MyHapticType HapticType = MyHapticType::Selection;

    void OnPointerUp(const platform::PointerEvent&) override { HapticManager::Trigger(HapticType); }
};

} // namespace qv
