#pragma once

#include "core/managers/Manager.h"
#include "core/services/ConnectionState.h"

namespace qv {

// The websocket to the back end. Only its start-up is built so far.
class WsWrapper : public Manager, public ConnectionState {
public:
    // It connects after the sign-in.
    void Init(const ManagerArgs& = {}) override {}

    bool IsConnectionOpen() const override { return false; }
};

} // namespace qv
