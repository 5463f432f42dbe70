#pragma once

#include "platform/graphics/ImageCodec.h"
#include "platform/net/HttpClient.h"

#include <functional>
#include <future>
#include <list>

namespace qv::platform {

// Fetches a picture through the HTTP client and decodes it.
class ImageDownloader : public FrameService {
public:
    using Callback = std::function<void(const DecodedImage&)>;

    // Pictures within both these sizes are decoded in the frame they arrive; larger ones on another thread.
    static constexpr int InlinePixels = 512 * 512;
    static constexpr std::size_t InlineBytes = 32 << 10;

    // The callback runs once, on a later frame: with the texture, or with why the request, its status or its body
    // gave none.
    void Download(HttpRequest request, Callback callback, ImageLimits limits = {});

    void OnFrame(FramePhase phase) override;

private:
    struct Decoding {
        std::future<DecodedImage> Result;
        Callback Done;
    };

    void Decode(const Bytes& file, ImageLimits limits, Callback callback);

    std::list<Decoding> _decodings;
};

} // namespace qv::platform
