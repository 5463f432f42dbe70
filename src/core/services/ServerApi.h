#pragma once

#include "core/records/HttpResponseResult.h"
#include "core/records/ServerVersion.h"

#include <functional>
#include <optional>
#include <string>

namespace qv {

// What the core needs of the HTTP client: `Managers::Instance()->Http<ServerApi>()`.
class ServerApi {
public:
    using ResultCallback = std::function<void(const HttpResponseResult&)>;
    using VersionCallback = std::function<void(const HttpResponseResult&, const std::optional<ServerVersion>&)>;

    virtual ~ServerApi() = default;

    // The callback gets no version when the request failed.
    virtual void GetVersion(VersionCallback callback) = 0;

    // The callback may be empty.
    virtual void ReportAvatar(const std::string& userId, const std::string& otherUserId, const std::string& platform,
                              ResultCallback callback) = 0;
};

} // namespace qv
