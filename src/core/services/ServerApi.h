#pragma once

#include "core/records/ServerVersion.h"

#include <functional>
#include <optional>
#include <string>

namespace qv {

// What the core needs of the HTTP client: `Managers::Instance()->Http<ServerApi>()`.
class ServerApi {
public:
    virtual ~ServerApi() = default;

    // The callback gets none when the request failed.
    virtual void GetVersion(std::function<void(const std::optional<ServerVersion>&)> callback) = 0;

    // The callback, which may be empty, hears whether the report was accepted.
    virtual void ReportAvatar(const std::string& userId, const std::string& otherUserId, const std::string& platform,
                              std::function<void(bool)> callback) = 0;
};

} // namespace qv
