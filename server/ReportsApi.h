#pragma once

#include "platform/data/Json.h"
#include "server/Api.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace qv::server {

// Reports of another user's picture. The reporter is the bearer, never a field of the form.
class ReportsApi {
public:
    static constexpr std::size_t LongestPlatform = 32;

    ReportsApi(Store& store, std::function<std::int64_t()> unixNow) : _store(store), _now(std::move(unixNow)) {}

    // None when the call is not this one. `user` is the bearer's.
    std::optional<HttpAnswer> Handle(const HttpCall& call, const std::optional<User>& user, const Api::Values& values);

    // The reports kept on a user's picture, one a reporter: {"reporter_id", "reporter_platform", "reported_at"}.
    static platform::Json ReportsOn(Store& store, const std::string& userId);

private:
    Store& _store;
    std::function<std::int64_t()> _now;
};

} // namespace qv::server
