/*
 * Asks for the connection state once and shows one of two labels; a later change appears at the
 * next enabling.
 */
#include "core/feedback/ConnectionIcon.h"

#include "core/managers/Managers.h"
#include "core/services/ConnectionState.h"

namespace qv {

void ConnectionIcon::OnEnable() {
    const bool online = Managers::Instance()->WS<ConnectionState>()->IsConnectionOpen();
    OnlineLabel->SetActive(online);
    OfflineLabel->SetActive(!online);
}

} // namespace qv
