#pragma once

#include "core/records/ErrorDTO.h"
#include "platform/base/Bytes.h"
#include "platform/net/HttpRequestState.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The outcome of one HTTP request, which every HTTP callback receives first.
struct HttpResponseResult {
    struct Request {
        std::string_view Url;
        platform::HttpRequestState State;
    };

    struct Response {
        int StatusCode;
        platform::Bytes Body;
    };

    // Logs every failure.
    HttpResponseResult(const Request& request, std::optional<Response> response);

    // The back end refused the stored session.
    bool IsInvalidLoginAccreditation() const { return StatusCode == 401; }

    bool Success = false; // For the statuses 200, 201 and 304 only.
    std::string Url;      // The path alone.
    platform::HttpRequestState State;
    int StatusCode = -1;
    std::optional<std::string> DataAsText;
    std::optional<platform::Bytes> Data;
    ErrorDTO Error;
};

} // namespace qv
