// The picture decoder with the limits the client uses, then what is done with a picture once it is decoded.
#include "FuzzInput.h"

#include "platform/graphics/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv::platform;
    const qv::fuzz::Run run;
    const ByteView file = qv::fuzz::Bytes(data, size);
    (void)ReadImageHeader(file);
    const DecodedImage decoded = DecodeImage(file);
    if (!decoded.Image) {
        qv::fuzz::Require(!decoded.Error.empty(), "a picture that is not decoded says why");
        return 0;
    }
    const Texture& image = *decoded.Image;
    qv::fuzz::Require(image.Width > 0 && image.Height > 0 &&
                          image.Pixels.size() == std::size_t{4} * image.Width * image.Height,
                      "a decoded picture has four bytes for each pixel");

    // PNG loses nothing: a thumbnail, encoded and decoded again, has the same pixels.
    const TexturePtr thumbnail = ShrinkToFit(decoded.Image, 32);
    const DecodedImage again = DecodeImage(EncodePng(*thumbnail));
    qv::fuzz::Require(again.Image && again.Image->Pixels == thumbnail->Pixels, "a PNG reads back as it was written");
    (void)EncodeJpeg(*thumbnail);
    return 0;
}
