/*
 * Asks the managers for the quality; without them it is 0, which also turns the projected shadows
 * off.
 */
#include "table/cards/ProjectorQuality.h"

#include "core/device/QualityManager.h"
#include "core/managers/Managers.h"

namespace qv {

int CurrentQuality() {
    Managers* managers = Managers::Instance();
    QualityManager* quality = managers ? managers->Quality() : nullptr;
    return quality ? quality->GetQuality() : 0;
}

} // namespace qv
