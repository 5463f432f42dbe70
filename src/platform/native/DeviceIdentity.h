#pragma once

#include <memory>
#include <string>

namespace qv::platform {

class DeviceIdentity {
public:
    static std::unique_ptr<DeviceIdentity> CreateDefault();
    virtual ~DeviceIdentity() = default;

    // The same on every run. The silent sign-in rests on it, so keep it out of the log.
    virtual std::string UniqueId() = 0;
};

} // namespace qv::platform
