#pragma once

#include "core/managers/Manager.h"

namespace qv {

// The websocket to the back end. Only its start-up is built so far.
class WsWrapper : public Manager {
public:
    // It connects after the sign-in.
    void Init(const ManagerArgs& = {}) override {}
};

} // namespace qv
