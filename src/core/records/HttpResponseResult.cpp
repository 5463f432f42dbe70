/*
 * Turns a finished or failed request into one result. The constructor leaves early when there is
 * nothing to read, so Success stays false, StatusCode -1 and Error at its defaults; only a refused
 * status parses the body into Error.
 */
#include "core/records/HttpResponseResult.h"

#include "core/debug/QDebug.h"

namespace qv {

namespace {

std::string AbsolutePath(std::string_view url) {
    // The query goes first, so that a "://" or slash inside it is not mistaken for part of the
    // address.
    url = url.substr(0, url.find_first_of("?#"));
    const auto scheme = url.find("://");
    const auto path = url.find('/', scheme == url.npos ? 0 : scheme + 3);
    return std::string(path == url.npos ? "/" : url.substr(path));
}

} // namespace

HttpResponseResult::HttpResponseResult(const Request& request, std::optional<Response> response)
    : Url(AbsolutePath(request.Url)), State(request.State) {
    if (State != platform::HttpRequestState::Finished) {
        QDebug::LogError("Error. HttpResponseResult: request not finished. AbsolutePath: " + Url);
        return;
    }
    if (!response) {
        QDebug::LogError("Error. HttpResponseResult: responce is null. AbsolutePath: " + Url);
        return;
    }
    StatusCode = response->StatusCode;
    // The text must be made before the body is moved away on the next line.
    DataAsText = platform::ToText(response->Body);
    Data = std::move(response->Body);
    Success = StatusCode == 200 || StatusCode == 201 || StatusCode == 304;
    if (!Success) {
        QDebug::LogError("Error. HttpResponseResult StatusCode: " + std::to_string(StatusCode) +
                         ", DataAsText: " + *DataAsText + ", AbsolutePath: " + Url);
        Error = ErrorDTO(*DataAsText);
    }
}

} // namespace qv
