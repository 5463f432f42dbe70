/*
 * Delivers an asset bundle from a kept file or from the web. Start looks for a file named after
 * the address and version; if that passes its checks, the network is not used. Otherwise Fetch
 * downloads the archive, and Decode checks, decodes and keeps it. The heavy steps work on copied
 * values in the background, and results come back through the weak `_self`, so those for a dropped
 * request are ignored. Succeed and Fail both set `_done`.
 */
#include "platform/net/AssetBundleRequest.h"

#include "platform/base/Log.h"
#include "platform/data/Crc32.h"
#include "platform/data/DataFolder.h"
#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "platform/net/Url.h"
#include "platform/time/BackgroundWork.h"

#include <algorithm>

namespace qv::platform {

namespace {

// Two digits for each byte, high half first: 175 gives "af". The byte is unsigned, so values above
// 127 cannot become a negative index.
std::string Hex(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    return hex;
}

} // namespace

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::Send(std::string uri, std::uint32_t version, std::uint32_t crc,
                                                             std::size_t maxBytes, std::string_view cacheKey) {
    std::shared_ptr<AssetBundleRequest> request(new AssetBundleRequest());
    // Set before Start, whose callbacks reach the request through it.
    request->_self = request;
    request->Start(std::move(uri), version, crc, maxBytes, cacheKey);
    return request;
}

AssetBundleRequest::~AssetBundleRequest() {
    // Dropping an unfinished request aborts its download, provided the engine still has a client.
    if (_http && !_done)
        if (auto* client = Engine::Current().Find<HttpClient>())
            client->Abort(*_http);
}

std::string AssetBundleRequest::CacheName(std::string_view uri, std::uint32_t version) {
    // The line break keeps pairs apart: without it, "a1" with version 2 and "a" with version 12
    // would both hash "a12". The hash gives names of one length, free of characters from the
    // address.
    return std::string(CacheFolder) + Hex(Sha256(std::string(uri) + '\n' + std::to_string(version))) + ".bundle";
}

float AssetBundleRequest::Progress() const {
    // A failed request reports 1 as well. While a kept file is being read there is no download,
    // and the answer is 0.
    if (_done)
        return 1;
    if (!_http)
        return 0;
    return Service<HttpClient>().Progress(*_http);
}

void AssetBundleRequest::Start(std::string uri, std::uint32_t version, std::uint32_t crc, std::size_t maxBytes,
                               std::string_view cacheKey) {
    maxBytes = std::min(maxBytes, MostBytes);
    // A cache key stands in for the address, so a bundle can keep its file when its address
    // changes. The name is made before `uri` is moved away.
    _cacheName = CacheName(cacheKey.empty() ? std::string_view(uri) : cacheKey, version);
    auto& folder = Service<DataFolder>();
    const auto file = PathInside(folder.Path(), _cacheName);
    if (file && folder.Exists(_cacheName)) {
        // Read, checked and decoded on another thread; a kept file that no longer matches is fetched again.
        Service<BackgroundWork>().Run(
            [file = *file, crc, maxBytes]() -> std::optional<AssetBundle::Outcome> {
                const auto kept = ReadFile(file);
                // The kept file has to meet this request's own limit and CRC, which may differ
                // from those it was stored under.
                if (!kept || kept->size() > maxBytes || Crc32(ToBytes(*kept)) != crc)
                    return std::nullopt;
                return AssetBundle::Read(ToBytes(*kept));
            },
            [weak = _self, uri = std::move(uri), crc, maxBytes](std::optional<AssetBundle::Outcome> outcome) mutable {
                const auto self = weak.lock();
                if (!self)
                    return;
                // No outcome means that the file failed a check, an outcome without a bundle that
                // it could not be decoded. Either way it is deleted before the download.
                if (!outcome || !outcome->Bundle) {
                    Service<DataFolder>().Delete(self->_cacheName);
                    return self->Fetch(std::move(uri), crc, maxBytes);
                }
                self->_fromCache = true;
                self->Succeed(std::move(outcome->Bundle));
            });
        return;
    }
    Fetch(std::move(uri), crc, maxBytes);
}

void AssetBundleRequest::Fetch(std::string uri, std::uint32_t crc, std::size_t maxBytes) {
    const auto url = Url::Parse(uri);
    // `url` is looked into only when RefusalOf has nothing against it.
    if (std::string refusal = RefusalOf(url); !refusal.empty() || (url->Scheme != "http" && url->Scheme != "https")) {
        // Posted, so that Send has returned before the request fails.
        Engine::Current().Post([weak = _self, refusal = refusal.empty() ? "not a web address" : refusal] {
            if (const auto self = weak.lock())
                self->Fail("the bundle is not fetched: " + refusal);
        });
        return;
    }
    HttpRequest request{.Url = std::move(uri)};
    request.MaxResponseBytes = maxBytes;
    _http = Service<HttpClient>().Send(std::move(request), [weak = _self, crc](const HttpResponse& response) {
        const auto self = weak.lock();
        if (!self)
            return;
        // A transfer that broke off fails with its own error, a reply with an error status with a
        // text such as "HTTP/1.1 404".
        if (response.State != HttpRequestState::Finished)
            return self->Fail(response.Error.empty() ? "the bundle did not arrive" : response.Error);
        if (!response.IsSuccess())
            return self->Fail("HTTP/1.1 " + std::to_string(response.StatusCode));
        self->Decode(response.Body, crc);
    });
}

void AssetBundleRequest::Decode(Bytes archive, std::uint32_t crc) {
    // Worked out here, so that the background work needs no service.
    const auto file = PathInside(Service<DataFolder>().Path(), _cacheName);
    // Checked, decoded and, when good, kept, on another thread.
    Service<BackgroundWork>().Run(
        [archive = std::move(archive), crc, file]() -> AssetBundle::Outcome {
            if (Crc32(archive) != crc)
                return {nullptr, "the bundle's CRC does not match"};
            AssetBundle::Outcome outcome = AssetBundle::Read(archive);
            // A bundle that cannot be written leaves both a bundle and an error in the outcome,
            // which the callback below treats as a success with a warning.
            if (outcome.Bundle && file && !WriteFile(*file, ToText(archive)))
                outcome.Error = "the bundle could not be kept";
            return outcome;
        },
        [weak = _self](AssetBundle::Outcome outcome) {
            const auto self = weak.lock();
            if (!self)
                return;
            if (!outcome.Bundle)
                return self->Fail(outcome.Error);
            if (!outcome.Error.empty())
                Log::Warning("AssetBundleRequest: " + outcome.Error); // It is used all the same.
            self->Succeed(std::move(outcome.Bundle));
        });
}

void AssetBundleRequest::Succeed(AssetBundlePtr bundle) {
    // The bundle is in place before `_done` announces it.
    _bundle = std::move(bundle);
    _done = true;
}

void AssetBundleRequest::Fail(std::string error) {
    _error = std::move(error);
    _done = true;
}

} // namespace qv::platform
