#pragma once

namespace qv {

// What the core needs of the accounts manager: `Managers::Instance()->Auth<AuthState>()`.
class AuthState {
public:
    virtual ~AuthState() = default;

    virtual bool IsAuthorized() const = 0;
};

} // namespace qv
