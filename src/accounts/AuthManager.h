#pragma once

#include "core/managers/Manager.h"
#include "core/services/AuthState.h"

namespace qv {

// Accounts and sign-in. Only its start-up is built so far.
class AuthManager : public Manager, public AuthState {
public:
    void Init(const ManagerArgs& = {}) override { _isAuthorized = false; }

    bool IsAuthorized() const override { return _isAuthorized; }

private:
    bool _isAuthorized = false;
};

} // namespace qv
