#include "backend/http/HttpWrapper.h"

#include "backend/hosts/HostService.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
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

void Send(const HttpRequest& request, ServerApi::ResultCallback callback) {
    Service<HttpClient>().Send(request, [url = request.Url, callback](const HttpResponse& response) {
        const HttpResponseResult result({url, response.State}, {{response.StatusCode, response.Body}});
        if (callback)
            callback(result);
    });
}

} // namespace

void HttpWrapper::OnInit(const ManagerArgs& args) {
    _clientVersion = dynamic_cast<const HttpWrapperArgs&>(args).ClientVersion;
    auto& client = Service<HttpClient>();
    client.ConnectTimeout = ConnectTimeoutSeconds;
    client.RequestTimeout = RequestTimeoutSeconds;
}

void HttpWrapper::GetVersion(VersionCallback callback) {
    Send({.Url = UrlOf("/api/version")}, [callback](const HttpResponseResult& result) {
        callback(result, result.Success ? std::optional(ServerVersion(result.DataAsText.value_or(""))) : std::nullopt);
    });
}

void HttpWrapper::ReportAvatar(const std::string& userId, const std::string& otherUserId, const std::string& platform,
                               ResultCallback callback) {
    QDebug::Log("HTTP ReportAvatar");
    const std::string token = Managers::Instance()->Preferences()->Session().AccessToken;
    const HttpRequest request{
        .Method = HttpMethod::Post,
        .Url = UrlOf("/api/reports/avatar"),
        .Headers = {{"client-version", _clientVersion}, {"Authorization", "Bearer " + token}},
        .Form = HttpFields{{"reporter_id", userId}, {"abuser_id", otherUserId}, {"reporter_platform", platform}},
    };
    Send(request, std::move(callback));
}

} // namespace qv
