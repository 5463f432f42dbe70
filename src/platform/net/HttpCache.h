#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/time/Clock.h"

#include <list>
#include <memory>

namespace qv::platform {

// Answers to GET requests, in memory. An answer serves only a request with the same URL and the same headers, so one
// user never sees what was fetched for another.
class HttpCache {
public:
    struct Entry {
        std::string Url;
        HttpFields RequestHeaders;
        HttpResponse Response;
        DateTime FreshUntil;

        bool IsFresh() const;

        // The headers that ask the server whether the answer has changed.
        HttpFields Conditions() const;
    };
    using EntryPtr = std::shared_ptr<const Entry>;

    explicit HttpCache(std::size_t capacityBytes = 32 << 20) : _capacity(capacityBytes) {}

    EntryPtr Find(const HttpRequest& request) const;

    // Learns from the answer to `request`, which was sent with the conditions of `known`, if any. A 304 gets its body.
    void Update(const HttpRequest& request, const EntryPtr& known, HttpResponse& response);

private:
    void Store(Entry entry);

    std::size_t _capacity;
    std::list<EntryPtr> _entries; // Newest first.
};

} // namespace qv::platform
