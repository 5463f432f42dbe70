#include "backend/http/HttpWrapper.h"

#include "backend/hosts/HostService.h"
#include "core/managers/Managers.h"
#include "platform/net/HttpClient.h"

namespace qv {

using namespace platform;

namespace {

constexpr double ConnectTimeoutSeconds = 5;
constexpr double RequestTimeoutSeconds = 10;

// The host ends with a slash and the path begins with one; the back end takes both.
std::string UrlOf(std::string_view path) {
    return Managers::Instance()->Host()->Host().append(path);
}

bool IsSuccess(const HttpResponse& response) {
    return response.StatusCode == 200 || response.StatusCode == 201 || response.StatusCode == 304;
}

} // namespace

void HttpWrapper::OnInit(const ManagerArgs& args) {
    _clientVersion = dynamic_cast<const HttpWrapperArgs&>(args).ClientVersion;
    auto& client = Service<HttpClient>();
    client.ConnectTimeout = ConnectTimeoutSeconds;
    client.RequestTimeout = RequestTimeoutSeconds;
}

void HttpWrapper::GetVersion(std::function<void(const std::optional<ServerVersion>&)> callback) {
    Service<HttpClient>().Send({.Url = UrlOf("/api/version")}, [callback](const HttpResponse& response) {
        callback(IsSuccess(response) ? std::optional(ServerVersion(response.Text())) : std::nullopt);
    });
}

void HttpWrapper::ReportAvatar(const std::string& userId, const std::string& otherUserId, const std::string& platform,
                               std::function<void(bool)> callback) {
    QDebug::Log("HTTP ReportAvatar");
    HttpRequest request{
        .Method = HttpMethod::Post,
        .Url = UrlOf("/api/reports/avatar"),
        .Headers = {{"client-version", _clientVersion}},
        .Form = HttpFields{{"reporter_id", userId}, {"abuser_id", otherUserId}, {"reporter_platform", platform}},
    };
    Service<HttpClient>().Send(std::move(request), [callback](const HttpResponse& response) {
        if (callback)
            callback(IsSuccess(response));
    });
}

} // namespace qv
