#pragma once

#include "platform/base/Bytes.h"
#include "platform/net/HttpFields.h"
#include "platform/net/HttpRequestState.h"

#include <string>

namespace qv::platform {

// The outcome of a request. Only a finished one has a status, headers and a body.
struct HttpResponse {
    HttpRequestState State = HttpRequestState::Error;
    int StatusCode = -1;
    HttpFields Headers;
    Bytes Body;
    std::string Error; // Why the request did not finish.

    std::string Text() const { return ToText(Body); }
    bool IsSuccess() const { return (StatusCode >= 200 && StatusCode < 300) || StatusCode == 304; }

    static HttpResponse Finished(int statusCode, Bytes body) {
        return {.State = HttpRequestState::Finished, .StatusCode = statusCode, .Body = std::move(body)};
    }
    static HttpResponse Finished(int statusCode, std::string_view body = {}) {
        return Finished(statusCode, ToBytes(body));
    }
    static HttpResponse Failed(std::string error, HttpRequestState state = HttpRequestState::Error) {
        return {.State = state, .Error = std::move(error)};
    }
    static HttpResponse TooLarge() { return Failed("the response is too large"); }
};

} // namespace qv::platform
