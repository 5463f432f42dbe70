#include "TableViewsFixture.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Builders.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv::test {
namespace {

// Pictures of a seeded deal for a person to look at, written under the build folder: the stack's arrival, the start
// of the 24th card, the deal's end and the widow turned up.
class DealPicturesTest : public TableViewsFixture {
protected:
    DealPicturesTest() {
        Build([] { platform::ui::AddCamera(); });
        BuildViews(1);
        for (NotingHand* hand : hands)
            hand->FlyDealtCards = true;
        std::filesystem::create_directories(Folder);
    }

    // Saves the frame; returns the sum of its pixels' channels, to tell frames apart.
    double Shoot(const std::string& name) {
        Step();
        auto& capture = platform::Service<platform::ScreenCapture>();
        EXPECT_TRUE(capture.SaveScreenshot(Folder / name)) << name;
        EXPECT_TRUE(std::filesystem::exists(Folder / name));
        const platform::TexturePtr shot = capture.CaptureScreen();
        double sum = 0;
        if (shot)
            for (const std::uint8_t channel : shot->Pixels)
                sum += channel;
        return sum;
    }

    const std::filesystem::path Folder = std::filesystem::current_path() / "pictures";
};

TEST_F(DealPicturesTest, WritesTheDealAtItsFourMoments) {
    deck->DealStart(24, DealHands(), DealWidow(), 1, Anchor::Bot, 1);
    ASSERT_TRUE(StepUntil([&] { return !EventsOf("deal").empty(); }, 2));
    const double arrived = Now();
    const double atArrival = Shoot("deal-1-arrival.png");

    Advance(arrived + 4.025 + 0.1 - Now());
    const double at24th = Shoot("deal-2-24th-card.png");

    ASSERT_TRUE(StepUntil([&] { return !EventsOf("grab").empty(); }, 3));
    const double atEnd = Shoot("deal-3-end.png");

    Advance(2.2);
    widow->ShowCards(DealWidow(), 1);
    Advance(1.3);
    const double turnedUp = Shoot("deal-4-widow-up.png");

    EXPECT_NE(atArrival, at24th);
    EXPECT_NE(at24th, atEnd);
    EXPECT_NE(atEnd, turnedUp);
}

} // namespace
} // namespace qv::test
