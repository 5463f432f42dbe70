/*
 * Stores GET answers and decides whether they can be served again. Find returns a match even when
 * it is stale; the caller then checks IsFresh or sends the entry's Conditions. Update takes the
 * server's answer, replaces what was known for that URL and lets Store trim the list to its
 * capacity.
 */
#include "platform/net/HttpCache.h"

#include "platform/Engine.h"
#include "platform/text/Utf8.h"

#include <charconv>

namespace qv::platform {

namespace {

constexpr int Ok = 200;
constexpr int NotModified = 304;
constexpr std::size_t EntryOverheadBytes = 1024;

bool UsesCache(const HttpRequest& request) {
    return request.Method == HttpMethod::Get && !request.DisableCache;
}

std::string CacheControl(const HttpResponse& response) {
    return utf8::ToLower(FindHeader(response.Headers, "Cache-Control").value_or(""));
}

// Reads "600, public" as 600. Text without leading digits gives 0, as from_chars then leaves the
// value alone.
std::chrono::seconds LeadingSeconds(std::string_view text) {
    int seconds = 0;
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return std::chrono::seconds(seconds);
}

// "max-age=600" with an Age of 45 leaves 555 seconds. A result of zero or less means stale from
// the start.
std::chrono::seconds Lifetime(const HttpResponse& response) {
    constexpr std::string_view maxAge = "max-age=";
    const std::string control = CacheControl(response);
    const auto at = control.find(maxAge);
    if (at == control.npos || control.find("no-cache") != control.npos)
        return {};
    return LeadingSeconds(control.substr(at + maxAge.size())) -
           LeadingSeconds(FindHeader(response.Headers, "Age").value_or(""));
}

} // namespace

bool HttpCache::Entry::IsFresh() const {
    return Service<Clock>().UtcNow() < FreshUntil;
}

HttpFields HttpCache::Entry::Conditions() const {
    HttpFields conditions;
    if (const auto tag = FindHeader(Response.Headers, "ETag"))
        conditions.emplace_back("If-None-Match", *tag);
    if (const auto date = FindHeader(Response.Headers, "Last-Modified"))
        conditions.emplace_back("If-Modified-Since", *date);
    return conditions;
}

HttpCache::EntryPtr HttpCache::Find(const HttpRequest& request) const {
    if (UsesCache(request))
        for (const EntryPtr& entry : _entries)
            if (entry->Url == request.Url && entry->RequestHeaders == request.Headers &&
                entry->Response.Body.size() <= request.MaxResponseBytes)
                return entry;
    return nullptr;
}

void HttpCache::Update(const HttpRequest& request, const EntryPtr& known, HttpResponse& response) {
    // Entries for this URL go whatever the method or status, so a POST also clears them. The
    // caller's `known` pointer keeps its entry alive for the lines below.
    std::erase_if(_entries, [&](const EntryPtr& entry) { return entry->Url == request.Url; });
    const bool unchanged = known && response.StatusCode == NotModified;
    if (unchanged)
        response.Body = known->Response.Body;
    if (UsesCache(request) && (unchanged || response.StatusCode == Ok) &&
        CacheControl(response).find("no-store") == std::string::npos)
        Store({request.Url, request.Headers, unchanged ? known->Response : response,
               Service<Clock>().UtcNow() + Lifetime(response)});
}

void HttpCache::Store(Entry entry) {
    // An entry that is stale and has nothing to ask the server with could never be used.
    if (!entry.IsFresh() && entry.Conditions().empty())
        return;
    _entries.push_front(std::make_shared<Entry>(std::move(entry)));
    std::size_t room = _capacity;
    // Newest entries claim room first. One that does not fit is dropped, yet a smaller, older one
    // after it may still stay.
    _entries.remove_if([&](const EntryPtr& kept) {
        const std::size_t size = kept->Response.Body.size() + EntryOverheadBytes;
        if (size > room)
            return true;
        room -= size;
        return false;
    });
}

} // namespace qv::platform
