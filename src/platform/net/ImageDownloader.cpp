/*
 * Sends a request through the HTTP client, turns a failed one into an error result and hands a
 * successful body to the decoder. Small files are decoded inside the response callback, while
 * larger ones run as a detached task whose future waits in a list. The Poll phase of a frame goes
 * through that list and reports what has ended.
 */
#include "platform/net/ImageDownloader.h"
#include "platform/base/Detached.h"

#include <chrono>

namespace qv::platform {

void ImageDownloader::Download(HttpRequest request, Callback callback, ImageLimits limits) {
    request.MaxResponseBytes = limits.MaxBytes;
    Service<HttpClient>().Send(std::move(request), [this, callback, limits](const HttpResponse& response) {
        if (response.IsSuccess())
            Decode(response.Body, limits, callback);
        else if (response.State == HttpRequestState::Finished)
            callback({.Error = "the server answered with status " + std::to_string(response.StatusCode)});
        else
            callback({.Error = response.Error});
    });
}

void ImageDownloader::Decode(const Bytes& file, ImageLimits limits, Callback callback) {
    const auto header = ReadImageHeader(file);
    const bool isRefused = !header || !limits.Allows(*header);
    // A refused file takes the short way whatever its size. Testing `isRefused` first also keeps
    // an empty `header` from being dereferenced. The detached task captures its own copies, as it
    // may outlive the response and this object.
    if (isRefused || (header->Width * header->Height <= InlinePixels && file.size() <= InlineBytes))
        callback(_decoder(file, limits));
    else
        _decodings.push_back(
            {RunDetached([decoder = _decoder, file, limits] { return decoder(file, limits); }), std::move(callback)});
}

void ImageDownloader::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Poll)
        return;
    _decodings.remove_if([](Decoding& decoding) {
        // A zero wait only asks. It comes before the clock, so a result that is ready when the
        // time runs out still counts.
        if (decoding.Result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            decoding.Done(decoding.Result.get());
        else if (decoding.Waited.HasReached(LongestDecode))
            decoding.Done({.Error = "the picture took too long to decode"});
        else
            return false;
        return true;
    });
}

} // namespace qv::platform
