/*
 * Copies the visible version from the settings into the label once, at the start.
 */
#include "core/debug/ClientVersionLabel.h"

#include "core/managers/Managers.h"

namespace qv {

void ClientVersionLabel::Start() {
    Label->SetText(Managers::Instance()->Settings()->VisibleClientVersion);
}

} // namespace qv
