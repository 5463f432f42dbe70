/*
 * Answers with an id that can be set from outside and counts how often it was read.
 */
#pragma once

#include "platform/native/DeviceIdentity.h"

namespace qv::platform {

class FakeDeviceIdentity : public DeviceIdentity {
public:
    using Interface = DeviceIdentity;

    std::string Id = "0123456789abcdef0123456789abcdef";
    int Reads = 0;

    std::string UniqueId() override {
        ++Reads;
        return Id;
    }
};

} // namespace qv::platform
