/*
 * Sends the back-end calls and brings their results to the callers. An operation joins Host() with
 * a path, SendGetRequest or SendPostRequest adds headers and body, and Send gives the request to
 * the shared HTTP client. The response returns as an HttpResponseResult, which some operations
 * turn into a record first. When there is no server the call is parked in `_unsent`, and Update
 * fails it, so the caller still gets its answer through the callback.
 */
#include "backend/http/HttpWrapper.h"

#include "backend/hosts/HostService.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/base/Random.h"
#include "platform/net/HttpClient.h"
#include "platform/time/Clock.h"

#include <charconv>

namespace qv {

using namespace platform;

namespace {

constexpr double ConnectTimeoutSeconds = 5;
constexpr double RequestTimeoutSeconds = 10;

// Real seconds since start-up, as the completion line measures them.
float Now() {
    return static_cast<float>(Service<Clock>().UnscaledTime());
}

// Uses the shortest text that reads back as the same number, whatever the locale: 0.25 gives
// "0.25". to_chars writes no terminating zero, so the string is built from both ends.
std::string Seconds(float seconds) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, seconds).ptr;
    return {text, end};
}

} // namespace

void HttpWrapper::OnInit(const ManagerArgs& args) {
    // The cast is to a reference, so arguments of another type throw std::bad_cast.
    _clientVersion = dynamic_cast<const HttpWrapperArgs&>(args).ClientVersion;
    // The client is a shared service, so these limits hold for its other users too.
    auto& client = Service<HttpClient>();
    client.ConnectTimeout = ConnectTimeoutSeconds;
    client.RequestTimeout = RequestTimeoutSeconds;
}

std::string HttpWrapper::Host() const {
    return Managers::Instance()->Host()->Host();
}

bool HttpWrapper::IsHaveSession() const {
    return Managers::Instance()->Preferences()->HasSession();
}

QSession HttpWrapper::Session() const {
    return Managers::Instance()->Preferences()->Session();
}

void HttpWrapper::SendGetRequest(const std::string& url, ResultCallback callback, bool useSession, bool disableCache) {
    QDebug::Log("HttpController. Request to " + url);
    HttpRequest request{.Method = HttpMethod::Get, .Url = url, .DisableCache = disableCache};
    // The token is read at the time of the call, so a request uses the session of that moment.
    // IsHaveSession is not asked here; that is up to the caller.
    if (useSession)
        request.Headers.emplace_back("Authorization", "Bearer " + Session().AccessToken);
    Send(std::move(request), std::move(callback));
}

void HttpWrapper::SendPostRequest(const std::string& url, ResultCallback callback, bool useSession,
                                  std::optional<std::string> rawData, std::optional<HttpFields> fields,
                                  std::optional<std::string> binaryFieldName, std::optional<Bytes> binaryData) {
    HttpRequest request{.Method = HttpMethod::Post, .Url = url};
    request.JsonBody = std::move(rawData);
    request.Form = std::move(fields);
    // `binaryFieldName` becomes the file name, while the form field is fixed as "avatar". A name
    // without bytes, or bytes without a name, adds no file.
    if (binaryFieldName && binaryData)
        request.File = HttpFilePart{.FieldName = "avatar", .FileName = *binaryFieldName, .Content = *binaryData};
    if (useSession)
        request.Headers.emplace_back("Authorization", "Bearer " + Session().AccessToken);
    // Goes with posts only; SendGetRequest does not send the version.
    request.Headers.emplace_back("client-version", _clientVersion);
    Send(std::move(request), std::move(callback));
}

void HttpWrapper::Send(HttpRequest request, ResultCallback callback) {
    // Without a server the URL is a bare path: nothing goes out, and the call fails on the next frame.
    if (request.Url.starts_with('/')) {
        // With an empty Host() the URL is, for example, "/api/version", while a full address
        // begins with its scheme. The callback waits in the list, so it does not run inside the
        // caller's own call.
        _unsent.emplace_back(request.Url, std::move(callback));
        return;
    }
    const float timeStart = Now();
    // The completion captures copies of the URL, the time and the callback but not `this`, so it
    // does not depend on the wrapper still being there.
    Service<HttpClient>().Send(request, [url = request.Url, timeStart, callback](const HttpResponse& response) {
        QDebug::Log("HttpController. Request to " + url + " finished in " + Seconds(Now() - timeStart) +
                    " seconds.");
        const HttpResponseResult result({url, response.State}, {{response.StatusCode, response.Body}});
        if (callback)
            callback(result);
    });
}

void HttpWrapper::Update() {
    if (_unsent.empty())
        return;
    // The list is moved out first, because a callback may send again and append to `_unsent`. Such
    // a call then fails on a later frame and does not disturb the loop.
    auto unsent = std::move(_unsent);
    _unsent.clear();
    for (auto& [url, callback] : unsent) {
        // No response at all: the result has neither a status code nor a body.
        const HttpResponseResult result({url, HttpRequestState::Error}, std::nullopt);
        if (callback)
            callback(result);
    }
}

void HttpWrapper::GetVersion(VersionCallback callback) {
    // Sent without a session, so it works before sign-in. A success without a body is parsed as an
    // empty text.
    SendGetRequest(Host() + path_version, [callback](const HttpResponseResult& result) {
        if (callback)
            callback(result, result.Success ? std::optional(ServerVersion(result.DataAsText.value_or("")))
                                            : std::nullopt);
    }, false);
}

void HttpWrapper::GetLicenseTermsVersion(LicenseTermsCallback callback) {
    SendGetRequest(Host() + path_license_terms_version, [callback](const HttpResponseResult& result) {
        if (callback)
            callback(result, result.Success
                                 ? std::optional(LicenseTermsVersionVersion(result.DataAsText.value_or("")))
                                 : std::nullopt);
    }, false);
}

void HttpWrapper::VerifyToken(ResultCallback callback) {
    // The token to check travels in the Authorization header alone; the post has no body.
    SendPostRequest(Host() + path_users_verify_token, std::move(callback), true);
}

void HttpWrapper::ReportAvatar(const std::string& userId, const std::string& otherUserId, const std::string& platform,
                               ResultCallback callback) {
    QDebug::Log("HTTP ReportAvatar");
    // The empty JSON argument lets the form fields become the body.
    SendPostRequest(Host() + path_reports_avatar, std::move(callback), true, std::nullopt,
                    HttpFields{{"reporter_id", userId}, {"abuser_id", otherUserId}, {"reporter_platform", platform}});
}

std::string HttpWrapper::GenerateRandomString(int charAmount) {
    std::string text;
    // The bound passed is 36, the number of glyphs, so Range must leave it out for the index to
    // stay within 0 to 35.
    for (int i = 0; i < charAmount; ++i)
        text += glyphs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(glyphs.size())))];
    return text;
}

} // namespace qv
