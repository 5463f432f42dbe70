#pragma once

#include "platform/native/DeviceIdentity.h"

namespace qv::platform {

// A random identifier, made on first use. It has a private file of its own in the data folder, because clearing the
// preferences must not cost the player the account.
class StoredDeviceIdentity : public DeviceIdentity {
public:
    static constexpr const char* FileName = "device-id";

    std::string UniqueId() override;

private:
    std::string _id;
};

} // namespace qv::platform
