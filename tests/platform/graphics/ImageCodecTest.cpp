#include "platform/graphics/ImageCodec.h"
#include "platform/data/Encoding.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace qv::test {
namespace {

using namespace platform;
using testing::HasSubstr;

Bytes Patched(Bytes file, std::size_t at, const Bytes& patch) {
    std::ranges::copy(patch, file.begin() + at);
    return file;
}

TEST(ImageCodecTest, PngKeepsEveryPixelAndJpegComesClose) {
    Texture original{.Width = 3, .Height = 2};
    for (int i = 0; i < 24; ++i)
        original.Pixels.push_back(static_cast<std::uint8_t>(i * 11));
    const TexturePtr png = DecodeImage(EncodePng(original), {}, "avatar").Image;
    ASSERT_TRUE(png);
    EXPECT_EQ(std::tuple(png->Name, png->Width, png->Height, png->Pixels), std::tuple("avatar", 3, 2, original.Pixels));

    // Rows whose bytes wrap around when a neighbour's is taken off, a single pixel, and a wide strip.
    std::uint32_t seed = 7;
    for (const auto& [width, height] : {std::pair(37, 23), std::pair(1, 1), std::pair(301, 2)}) {
        Texture noise{.Width = width, .Height = height};
        for (int i = 0; i < width * height * 4; ++i)
            noise.Pixels.push_back(static_cast<std::uint8_t>((seed = seed * 1103515245 + 12345) >> 16));
        const TexturePtr decoded = DecodeImage(EncodePng(noise)).Image;
        ASSERT_TRUE(decoded) << width;
        EXPECT_EQ(std::tuple(decoded->Width, decoded->Height), std::tuple(width, height));
        EXPECT_EQ(decoded->Pixels, noise.Pixels) << width;
    }

    const Texture solid = SolidTexture(17, 9);
    const Bytes file = EncodeJpeg(solid);
    EXPECT_EQ(file, EncodeJpeg(solid, 75));
    EXPECT_NE(file, EncodeJpeg(solid, 30));
    const TexturePtr jpeg = DecodeImage(file).Image;
    ASSERT_TRUE(jpeg);
    ASSERT_EQ(std::pair(jpeg->Width, jpeg->Height), std::pair(17, 9));
    for (std::size_t i = 0; i < solid.Pixels.size(); ++i)
        ASSERT_NEAR(jpeg->Pixels[i], solid.Pixels[i], 3) << i;

    EXPECT_TRUE(EncodePng({}).empty());
    EXPECT_TRUE(EncodeJpeg({.Width = 8, .Height = 8}).empty());
}

TEST(ImageCodecTest, RefusesBadAndOversizedFilesByTheirHeader) {
    const Bytes png = SolidPng(8, 8);
    const Bytes jpeg = EncodeJpeg(SolidTexture(8, 8));
    const std::size_t frame = std::ranges::search(jpeg, Bytes{0xFF, 0xC0}).begin() - jpeg.begin();

    // The patched files hold pixels for 8 by 8 only: a decoder that ran would call them damaged, or fill them up.
    const std::tuple<Bytes, ImageLimits, const char*> cases[] = {
        {png, {.MaxBytes = png.size() - 1}, "bytes"},
        {png, {.MaxSide = 7}, "pixels a side"},
        {Patched(png, 20, {0xFF, 0xFF, 0xFF, 0xFF}), {}, "pixels a side"},
        {Patched(jpeg, frame + 7, {0xEA, 0x60}), {}, "pixels a side"},
        {Patched(jpeg, 3, {0x00}), {}, "not a PNG or JPEG"},
        {Bytes(jpeg.begin(), jpeg.begin() + frame + 6), {}, "not a PNG or JPEG"},
        {Bytes(png.begin(), png.begin() + 45), {}, "damaged"},
        {ToBytes("GIF89a, and then some more bytes"), {}, "not a PNG or JPEG"},
        {{}, {}, "not a PNG or JPEG"},
    };
    for (const auto& [file, limits, reason] : cases) {
        const DecodedImage decoded = DecodeImage(file, limits);
        EXPECT_FALSE(decoded.Image) << reason;
        EXPECT_THAT(decoded.Error, HasSubstr(reason));
    }
    EXPECT_TRUE(DecodeImage(png, {.MaxBytes = png.size(), .MaxSide = 8}).Image);
}

Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
    return bytes;
}

// The decoder reads on past the end of the file. Each of these once kept it busy for ever.
TEST(ImageCodecTest, APngThatEndsInsideOrAfterAChunkIsRefusedAtOnce) {
    const Bytes png = SolidPng(8, 8);
    const std::string header = "89504e470d0a1a0a0000000d494844520000001000000010080200000090916836";
    const std::pair<Bytes, const char*> cases[] = {
        {FromHex(header + "000000206348524d" + "4141414141414141414141"), "a chunk longer than the rest of the file"},
        {FromHex(header + "000000206348524d00007a26000080840000fa00000080e8000075300000ea6000003a98000017709cba513c"),
         "whole chunks and no more"},
    };
    for (const auto& [file, shape] : cases) {
        testing::internal::CaptureStderr();
        const DecodedImage decoded = DecodeImage(file);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(decoded.Image) << shape;
        EXPECT_THAT(decoded.Error, HasSubstr("damaged")) << shape;
    }

    // What follows the end of the picture is not read.
    Bytes trailed = png;
    for (const std::uint8_t byte : FromHex("7fffffff74455874"))
        trailed.push_back(byte);
    EXPECT_TRUE(DecodeImage(trailed).Image);
}

// A megabyte of these unpacks to a gigabyte, whatever the picture's size.
TEST(ImageCodecTest, CompressedPngMetadataIsNeverUnpacked) {
    // Two palette pixels, one half clear, and iCCP, zTXt and iTXt chunks that the decoder would complain of.
    const auto file = Base64Decode(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAMAAADD/I+4AAAABmlDQ1BrAABiYWSy+UvHAAAABnpUWHRrAABiYWSs4m5mAAAABlBMVEUBAgME"
        "BQaVU29IAAAAAXRSTlOArV5bRgAAAAlpVFh0awABAAAAYmFkgZsa4AAAAAtJREFUeJxjYGAEAAAEAAK/ej9KAAAAAElFTkSuQmCC");
    testing::internal::CaptureStderr();
    const DecodedImage decoded = DecodeImage(ToBytes(file.value()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(decoded.Image) << decoded.Error;
    EXPECT_EQ(decoded.Image->Pixels, (Bytes{1, 2, 3, 128, 4, 5, 6, 255}));
}

// A progressive grey picture. Each scan is twelve bytes, and a pass over all the pixels.
Bytes ProgressiveJpeg(int scans, const std::string& comment = {}) {
    using namespace std::string_literals;
    const auto segment = [](char marker, const std::string& content) {
        const std::size_t length = content.size() + 2;
        return std::string{'\xFF', marker, static_cast<char>(length >> 8), static_cast<char>(length)} + content;
    };
    std::string file = "\xFF\xD8" + segment('\xFE', comment) + segment('\xDB', '\0' + std::string(64, 1)) +
                       segment('\xC2', "\x08\0\x10\0\x10\1\1\x11\0"s) +
                       segment('\xC4', "\x10\1" + std::string(15, 0) + '\xE0');
    for (int scan = 0; scan < scans; ++scan)
        file += segment('\xDA', "\1\1\0\1\x3F\x10"s) + "\0\0"s;
    return ToBytes(file + "\xFF\xD9" + comment);
}

TEST(ImageCodecTest, AJpegOfEndlessScansIsRefused) {
    EXPECT_THAT(DecodeImage(ProgressiveJpeg(5000)).Error, HasSubstr("scans"));

    // What only looks like scans, inside a segment or after the picture's end, does not count.
    std::string lookalikes;
    for (int i = 0; i < 5000; ++i)
        lookalikes += std::string("\xFF\xDA\0\2", 4);
    EXPECT_TRUE(DecodeImage(ProgressiveJpeg(30, lookalikes)).Image);
}

TEST(ImageCodecTest, ShrinkingKeepsProportionsAndIgnoresTheColourOfClearPixels) {
    const auto photo = std::make_shared<const Texture>(SolidTexture(30, 40));
    EXPECT_EQ(ShrinkToFit(photo, 40), photo);
    EXPECT_EQ(ShrinkToFit(photo, 12)->Pixels, SolidTexture(9, 12).Pixels);

    const auto edge = std::make_shared<const Texture>(Texture{"", 2, 1, {200, 0, 0, 254, 0, 255, 0, 0}});
    EXPECT_EQ(ShrinkToFit(edge, 1)->Pixels, (Bytes{200, 0, 0, 127}));
}

} // namespace
} // namespace qv::test
