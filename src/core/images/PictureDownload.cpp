/*
 * Holds the rules for picture addresses and the one way of downloading that both loaders use.
 */
#include "core/images/PictureDownload.h"

#include "core/managers/Managers.h"
#include "core/services/HostSource.h"
#include "platform/net/ImageDownloader.h"

namespace qv::PictureDownload {

using namespace platform;

namespace {

// Short, so that a slow picture does not hold its queue for long.
constexpr double TimeoutSeconds = 3;

} // namespace

bool IsMissing(std::string_view url) {
    return url.empty() || url == "null";
}

std::string AbsoluteUrl(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://"))
        return url;
    // The two are joined as they are, with no slash put between them.
    return Managers::Instance()->Host<HostSource>()->Host() + url;
}

void Start(const std::string& url, bool disableCache, std::function<void(const TexturePtr&)> done) {
    // The same limit holds for connecting and for the whole request. Only the image is passed on,
    // so `done` cannot tell why there is none.
    Service<ImageDownloader>().Download(
        {.Url = url, .ConnectTimeout = TimeoutSeconds, .Timeout = TimeoutSeconds, .DisableCache = disableCache},
        [done = std::move(done)](const DecodedImage& result) { done(result.Image); });
}

} // namespace qv::PictureDownload
