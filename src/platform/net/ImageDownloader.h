#pragma once

#include "platform/graphics/ImageCodec.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetworkTimer.h"

#include <functional>
#include <future>
#include <list>

namespace qv::platform {

// Fetches a picture through the HTTP client and decodes it.
class ImageDownloader : public FrameService {
public:
    using Callback = std::function<void(const DecodedImage&)>;
    using Decoder = std::function<DecodedImage(ByteView file, const ImageLimits& limits)>;

    // A decode on another thread that has not ended by then is given up: its callback is told so, and its result,
    // should it ever come, is dropped. Nothing waits for it, quitting included.
    static constexpr double LongestDecode = 20;

    explicit ImageDownloader(Decoder decoder = [](ByteView file,
                                                  const ImageLimits& limits) { return DecodeImage(file, limits); })
        : _decoder(std::move(decoder)) {}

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
        NetworkTimer Waited;
    };

    void Decode(const Bytes& file, ImageLimits limits, Callback callback);

    Decoder _decoder;
    std::list<Decoding> _decodings;
};

} // namespace qv::platform
