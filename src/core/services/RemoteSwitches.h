#pragma once

namespace qv {

// The two remote switches, for screens below the accounts layer. Both read true until the services have fetched.
class RemoteSwitches {
public:
    virtual ~RemoteSwitches() = default;

    virtual bool IsServerAvailable() const = 0;
    virtual bool IsAvatarScalingEnabled() const = 0;
};

} // namespace qv
