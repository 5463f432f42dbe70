#include "platform/native/desktop/StoredDeviceIdentity.h"

#include "platform/native/desktop/StoredSecret.h"

namespace qv::platform {

std::string StoredDeviceIdentity::UniqueId() {
    if (_id.empty())
        _id = ReadOrMakeSecret(FileName, "The device id");
    return _id;
}

} // namespace qv::platform
