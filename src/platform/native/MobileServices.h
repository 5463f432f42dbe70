#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qv::platform {

// What push messaging, remote configuration and crash reports stand on.
class MobileServices {
public:
    // Runs on a later frame, with the status of the dependencies unless they are available.
    using Callback = std::function<void(const std::optional<std::string>& unavailableStatus)>;

    static std::unique_ptr<MobileServices> CreateDefault();
    virtual ~MobileServices() = default;

    virtual void CheckAndFixDependencies(Callback callback) = 0;
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
};

} // namespace qv::platform
