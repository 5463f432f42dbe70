/*
 * Checks that a fetched picture comes back decoded on the calling thread, in the frame of the
 * response if it is small and later, by way of another thread, if it is large, and that a failure
 * gives its reason. Download() sets the response, asks for the picture and takes one step, so
 * result is filled afterwards only if the answer came in that frame.
 */
#include "platform/net/ImageDownloader.h"
#include "platform/net/FakeHttpClient.h"
#include "support/Fake.h"
#include "support/Harness.h"
#include "support/Pictures.h"
#include "support/net/PumpUntil.h"

#include <atomic>
#include <future>
#include <thread>

namespace qv::test {

namespace {

using namespace platform;

class ImageDownloaderTest : public Harness {
protected:
    void Download(HttpResponse response, ImageLimits limits = {}) {
        result.reset();
        // The empty route fits every address.
        Fake<FakeHttpClient>().Route("", std::move(response));
        const auto keep = [this, caller = std::this_thread::get_id()](const DecodedImage& image) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            result = image;
        };
        Service<ImageDownloader>().Download({.Url = "https://pictures.test/a"}, keep, limits);
        Step();
    }

    std::optional<DecodedImage> result;
};

TEST_F(ImageDownloaderTest, SmallPicturesComeWithTheResponseAndLargeOnesWhenDecoded) {
    // A 304 with a body counts as success, as when a cache has supplied the picture.
    Download(HttpResponse::Finished(304, SolidPng(4, 3)));
    ASSERT_TRUE(result && result->Image);
    EXPECT_EQ(result->Image->Height, 3);

    Download(HttpResponse::Finished(200, SolidPng(600, 500)));
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->Image);
    EXPECT_EQ(result->Image->Width, 600);
}

TEST_F(ImageDownloaderTest, ALongFileIsNotDecodedInTheFrameHoweverFewItsPixels) {
    Bytes file = SolidPng(4, 3);
    // Pads the 4 by 3 picture with zeros to 1 MiB. The data after the PNG's end does no harm to
    // decoding, so the length alone sends it to the other thread.
    file.resize(1 << 20);
    Service<ImageDownloader>(); // Polled before the HTTP client, so that the other thread cannot be in time.
    Download(HttpResponse::Finished(200, file));
    EXPECT_FALSE(result);
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->Image);
}

TEST_F(ImageDownloaderTest, SaysWhyThereIsNoPicture) {
    const Bytes png = SolidPng(8, 8);
    // The 404 carries a valid PNG, so only its status can be the reason. The last picture is 8
    // pixels wide against a limit of 7.
    const std::tuple<HttpResponse, ImageLimits, const char*> cases[] = {
        {HttpResponse::Finished(404, png), {}, "404"},
        {HttpResponse::Failed("refused"), {}, "refused"},
        {HttpResponse::Finished(200, "<html>"), {}, "not a PNG"},
        {HttpResponse::Finished(200, png), {.MaxBytes = 20}, "response is too large"},
        {HttpResponse::Finished(200, png), {.MaxSide = 7}, "pixels a side"},
    };
    for (const auto& [response, limits, reason] : cases) {
        Download(response, limits);
        // Every failure is known within the one step that Download() takes.
        ASSERT_TRUE(result) << reason;
        EXPECT_FALSE(result->Image);
        EXPECT_THAT(result->Error, testing::HasSubstr(reason));
    }
}

TEST_F(ImageDownloaderTest, ADecodeThatDoesNotEndIsGivenUpAndNeverWaitedFor) {
    // Decodes that end only when the test lets them, after the downloader is gone.
    std::promise<void> gate;
    std::promise<void> bothEnded;
    // A shared future lets both decodes wait at the same gate. It is captured by value, as is
    // ends, because the decodes go on after the downloader is gone.
    const auto opened = gate.get_future().share();
    const auto ends = std::make_shared<std::atomic<int>>(0);
    Engine::Current().Install<ImageDownloader>(
        std::make_unique<ImageDownloader>([opened, ends, &bothEnded](ByteView file, const ImageLimits& limits) {
            opened.wait();
            if (++*ends == 2)
                bothEnded.set_value();
            return DecodeImage(file, limits);
        }));

    Download(HttpResponse::Finished(200, SolidPng(600, 500)));
    // One second short of the limit the decode is still waited for; the next second gives it up
    // while its thread stays blocked.
    Advance(ImageDownloader::LongestDecode - 1);
    EXPECT_FALSE(result);
    Advance(1);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Image);
    EXPECT_THAT(result->Error, testing::HasSubstr("too long to decode"));

    Download(HttpResponse::Finished(200, SolidPng(600, 500)));
    EXPECT_FALSE(result);
    // Takes the downloader down while a decode is stuck. The gate opens only on the next line, so
    // waiting for the decode here would hang the test.
    Restart();
    gate.set_value();
    // Both decodes use bothEnded, a local, so the test must not return before the second has set
    // it. The late picture is then not delivered.
    bothEnded.get_future().wait();
    EXPECT_FALSE(result);
}

} // namespace

} // namespace qv::test
