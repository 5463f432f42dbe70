#pragma once

#include "platform/data/AssetBundle.h"
#include "platform/net/HttpClient.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qv::platform {

// One content bundle by address, version and CRC-32. A bundle fetched before under the same address (or cache key)
// and version is read from the data folder ("bundles/", named by a digest of both) when its CRC still matches;
// otherwise it is
// fetched over https (plain http to this machine only), at most `maxBytes`, checked against the CRC, kept in the data
// folder and read. Files are read and written, and pictures decoded, on another thread.
class AssetBundleRequest {
public:
    static constexpr std::size_t MostBytes = 16 << 20;
    static constexpr std::string_view CacheFolder = "bundles/";

    // Starts at once; the outcome comes on a later frame. `maxBytes` above `MostBytes` counts as `MostBytes`. The
    // bundle is kept under `cacheKey`, or under `uri` when that is empty.
    static std::shared_ptr<AssetBundleRequest> Send(std::string uri, std::uint32_t version, std::uint32_t crc,
                                                    std::size_t maxBytes, std::string_view cacheKey = {});

    AssetBundleRequest(const AssetBundleRequest&) = delete;
    ~AssetBundleRequest();

    bool IsDone() const { return _done; }
    // From 0 to 1: the share of the download that has arrived.
    float Progress() const;
    // Empty unless it failed.
    const std::string& Error() const { return _error; }
    // None unless it succeeded.
    const AssetBundlePtr& Bundle() const { return _bundle; }
    // Whether the bundle came from the data folder.
    bool FromCache() const { return _fromCache; }

    // The data folder's name of the cached file.
    static std::string CacheName(std::string_view uri, std::uint32_t version);

private:
    AssetBundleRequest() = default;

    void Start(std::string uri, std::uint32_t version, std::uint32_t crc, std::size_t maxBytes,
               std::string_view cacheKey);
    void Fetch(std::string uri, std::uint32_t crc, std::size_t maxBytes);
    void Decode(Bytes archive, std::uint32_t crc);
    void Succeed(AssetBundlePtr bundle);
    void Fail(std::string error);

    std::weak_ptr<AssetBundleRequest> _self;
    std::string _cacheName;
    std::optional<HttpRequestId> _http;
    bool _done = false;
    bool _fromCache = false;
    std::string _error;
    AssetBundlePtr _bundle;
};

} // namespace qv::platform
