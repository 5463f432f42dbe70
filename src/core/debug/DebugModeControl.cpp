/*
 * Switches the container on or off by the debug setting, once at the start.
 */
#include "core/debug/DebugModeControl.h"

#include "core/managers/Managers.h"

namespace qv {

void DebugModeControl::Start() {
    Container->SetActive(Managers::Instance()->Settings()->DebugMode);
}

} // namespace qv
