#include "platform/net/AssetBundleRequest.h"

#include "platform/data/Crc32.h"
#include "platform/data/DataFolder.h"
#include "platform/data/Encoding.h"
#include "platform/net/Url.h"
#include "platform/time/BackgroundWork.h"

#include <algorithm>

namespace qv::platform {

namespace {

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

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::Send(std::string uri, std::uint32_t version,
                                                             std::uint32_t crc, std::size_t maxBytes) {
    std::shared_ptr<AssetBundleRequest> request(new AssetBundleRequest());
    request->_self = request;
    request->Start(std::move(uri), version, crc, maxBytes);
    return request;
}

AssetBundleRequest::~AssetBundleRequest() {
    if (_http && !_done)
        if (auto* client = Engine::Current().Find<HttpClient>())
            client->Abort(*_http);
}

std::string AssetBundleRequest::CacheName(std::string_view uri, std::uint32_t version) {
    return std::string(CacheFolder) + Hex(Sha256(std::string(uri) + '\n' + std::to_string(version))) + ".bundle";
}

float AssetBundleRequest::Progress() const {
    if (_done)
        return 1;
    if (!_http)
        return 0;
    return Service<HttpClient>().Progress(*_http);
}

void AssetBundleRequest::Start(std::string uri, std::uint32_t version, std::uint32_t crc, std::size_t maxBytes) {
    maxBytes = std::min(maxBytes, MostBytes);
    _cacheName = CacheName(uri, version);
    const std::string& cacheName = _cacheName;
    auto& folder = Service<DataFolder>();
    if (const auto cached = folder.Read(cacheName)) {
        if (cached->size() <= maxBytes && Crc32(ToBytes(*cached)) == crc) {
            _fromCache = true;
            // The outcome still comes on a later frame.
            Engine::Current().Post([weak = _self, bytes = ToBytes(*cached)]() mutable {
                if (const auto self = weak.lock())
                    self->Decode(std::move(bytes));
            });
            return;
        }
        folder.Delete(cacheName);
    }

    const auto url = Url::Parse(uri);
    if (std::string refusal = RefusalOf(url); !refusal.empty() || (url->Scheme != "http" && url->Scheme != "https")) {
        Engine::Current().Post([weak = _self, refusal = refusal.empty() ? "not a web address" : refusal] {
            if (const auto self = weak.lock())
                self->Fail("the bundle is not fetched: " + refusal);
        });
        return;
    }
    HttpRequest request{.Url = std::move(uri)};
    request.MaxResponseBytes = maxBytes;
    _http = Service<HttpClient>().Send(
        std::move(request), [weak = _self, crc, cacheName](const HttpResponse& response) {
            const auto self = weak.lock();
            if (!self)
                return;
            if (response.State != HttpRequestState::Finished)
                return self->Fail(response.Error.empty() ? "the bundle did not arrive" : response.Error);
            if (!response.IsSuccess())
                return self->Fail("HTTP/1.1 " + std::to_string(response.StatusCode));
            if (Crc32(response.Body) != crc)
                return self->Fail("the bundle's CRC does not match");
            Service<DataFolder>().Write(cacheName, ToText(response.Body));
            self->Decode(response.Body);
        });
}

void AssetBundleRequest::Decode(Bytes archive) {
    Service<BackgroundWork>().Run([archive = std::move(archive)] { return AssetBundle::Read(archive); },
                                  [weak = _self](AssetBundle::Outcome outcome) {
                                      const auto self = weak.lock();
                                      if (!self)
                                          return;
                                      if (!outcome.Bundle) {
                                          // A kept file that no longer reads is fetched again next time.
                                          Service<DataFolder>().Delete(self->_cacheName);
                                          return self->Fail(outcome.Error);
                                      }
                                      self->_bundle = std::move(outcome.Bundle);
                                      self->_done = true;
                                  });
}

void AssetBundleRequest::Fail(std::string error) {
    _error = std::move(error);
    _done = true;
}

} // namespace qv::platform
