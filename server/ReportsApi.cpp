/*
 * Takes a user's report of another user's picture and keeps it in the store under the reported
 * user, not the reporter. `Handle` checks the bearer, the form and the reported profile, then
 * rewrites the whole list that `ReportsOn` reads back.
 */
#include "server/ReportsApi.h"

#include "server/DemoApi.h"

#include <algorithm>

namespace qv::server {

using namespace platform;

namespace {

constexpr const char* ReportsKey = "avatar reports";

// A field given twice counts by its first value; an absent one reads as empty text.
std::string Value(const Api::Values& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &Api::Values::value_type::first);
    return found == values.end() ? "" : found->second;
}

// From 1 to 32 bytes, each visible ASCII: a space, a control character or any UTF-8 sequence
// fails.
bool IsPlatformName(const std::string& text) {
    return !text.empty() && text.size() <= ReportsApi::LongestPlatform &&
           std::ranges::all_of(text, [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

} // namespace

Json ReportsApi::ReportsOn(Store& store, const std::string& userId) {
    // A value that is missing, does not parse or is no array reads as an empty list, so the next
    // report starts it afresh.
    const auto stored = ParseJson(store.UserValue(userId, ReportsKey).value_or("[]"));
    return stored && stored->is_array() ? *stored : Json::array();
}

std::optional<HttpAnswer> ReportsApi::Handle(const HttpCall& call, const std::optional<User>& user,
                                             const Api::Values& values) {
    if (call.Method != "POST" || call.Path != "/api/reports/avatar")
        return std::nullopt;
    if (!user)
        return Api::Error(401, "unauthorized", 0, "the token is not valid");
    const std::string reporter = Value(values, "reporter_id");
    const std::string abuser = Value(values, "abuser_id");
    const std::string platform = Value(values, "reporter_platform");
    if (reporter != user->Id)
        return Api::Error(403, "forbidden", 0, "a report is made in one's own name");
    if (!_store.FindUser(abuser))
        return Api::Error(404, "not_found", 4, "no such profile");
    if (abuser == user->Id)
        return Api::Error(422, "invalid_params", 0, "one's own picture is not reported");
    if (!IsPlatformName(platform))
        return Api::Error(422, "invalid_params", 0, "the platform is no short name");
    // A reporter counts once; a second report replaces the first.
    Json reports = Json::array();
    // The reporter's old entry is left out and the new one appended, so a repeated report moves to
    // the end.
    for (const Json& report : ReportsOn(_store, abuser))
        if (report.value("reporter_id", "") != reporter)
            reports.push_back(report);
    reports.push_back({{"reporter_id", reporter}, {"reporter_platform", platform}, {"reported_at", DateText(_now())}});
    _store.SetUserValue(abuser, ReportsKey, WriteJson(reports));
    return HttpAnswer{200, WriteJson(Json{{"data", Json::object()}})};
}

} // namespace qv::server
