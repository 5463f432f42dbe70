/*
 * Registers a controller with the `Layouts` service when enabled and removes it when disabled.
 */
#include "platform/ui/layout/LayoutController.h"

#include "platform/ui/layout/Layouts.h"

namespace qv::platform {

void LayoutController::OnEnable() {
    Service<Layouts>().Add(*this);
}

void LayoutController::OnDisable() {
    Service<Layouts>().Remove(*this);
}

} // namespace qv::platform
