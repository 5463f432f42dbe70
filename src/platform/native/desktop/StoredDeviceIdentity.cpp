#include "platform/native/desktop/StoredDeviceIdentity.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/data/DataFolder.h"

#include <random>

namespace qv::platform {

namespace {

constexpr int IdDigits = 32;

std::string NewId() {
    constexpr std::string_view digits = "0123456789abcdef";
    std::random_device entropy("/dev/urandom");
    std::string id;
    for (int i = 0; i < IdDigits; ++i)
        id += digits[entropy() % digits.size()];
    return id;
}

} // namespace

std::string StoredDeviceIdentity::UniqueId() {
    if (!_id.empty())
        return _id;
    auto& folder = Service<DataFolder>();
    const auto stored = folder.Read(FileName);
    _id = stored ? stored->substr(0, stored->find_first_of("\r\n")) : "";
    if (_id.empty()) {
        _id = NewId();
        const bool unreadable = !stored && folder.Exists(FileName);
        if (unreadable || !folder.Write(FileName, _id, FileAccess::Private))
            Log::Error("The device id cannot be kept; a new one serves for this run only");
    }
    return _id;
}

} // namespace qv::platform
