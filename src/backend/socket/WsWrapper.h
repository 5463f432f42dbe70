#pragma once

#include "core/managers/Manager.h"
#include "core/services/ConnectionState.h"
#include "platform/base/Event.h"

namespace qv {

// The websocket to the back end. Only its start-up is built so far.
class WsWrapper : public Manager, public ConnectionState {
public:
    // It connects after the sign-in.
    void Init(const ManagerArgs& = {}) override {}

    bool IsConnectionOpen() const override { return false; }

    // A socket error; the server choice moves on to the next server.
    platform::Event<> ConnectionBroken;
};

} // namespace qv
