#include "app/Client.h"

#include "app/RunLoop.h"
#include "app/StopSignals.h"
#include "platform/data/Files.h"
#include "platform/data/TempFolder.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/time/Clock.h"
#include "support/Harness.h"
#include "support/Pixels.h"

#include <csignal>
#include <cstdlib>

namespace qv::test {
namespace {

using namespace platform;
using testing::HasSubstr;

class ClientTest : public testing::Test {
protected:
    ClientTest() { setenv("QUORVANE_DATA_DIR", Folder.Path().c_str(), true); }

    TempFolder Folder;
    LogCapture Logs;
};

TEST_F(ClientTest, WritesTheDemoSceneToAPictureWithTheNearerCardOnTop) {
    const std::string file = Folder / "demo.png";
    ASSERT_EQ(RunClient({"--screenshot", file, "--scene", "platform demo", "--frames", "3"}), 0);
    const TexturePtr picture = DecodeImage(ToBytes(ReadFile(file).value_or(""))).Image;
    ASSERT_TRUE(picture);

    const auto atWorld = [&](float x, float y) {
        const float scale = picture->Height / 640.0f;
        return PixelAt(*picture, picture->Width / 2 + x * scale, picture->Height / 2 + y * scale);
    };
    const Color cloth = atWorld(-520, -20);
    const Color backAlone = atWorld(-488, 120);
    const Color faceOverBack = atWorld(-425, 100);
    const Color heart = atWorld(-385, 140);
    EXPECT_GT(cloth.g, cloth.r + cloth.b / 2);
    EXPECT_GT(backAlone.b, backAlone.g);
    EXPECT_GT(std::min({faceOverBack.r, faceOverBack.g, faceOverBack.b}), 0.85f);
    EXPECT_GT(heart.r, heart.g + heart.b);
}

TEST_F(ClientTest, SaysWhyItCannotTakeAPicture) {
    EXPECT_EQ(RunClient({"--screenshot", Folder / "a.png", "--scene", "lobby"}), 1);
    EXPECT_THAT(Logs.Lines(), Contains(AllOf(HasSubstr("'lobby'"), HasSubstr("platform demo"))));
    EXPECT_FALSE(std::filesystem::exists(Folder / "a.png"));

    ASSERT_TRUE(WriteFile(Folder / "file", ""));
    EXPECT_EQ(RunClient({"--screenshot", Folder / "file/a.png", "--frames", "0"}), 1);
    EXPECT_TRUE(Logs.Contains("Cannot write"));
}

using RunLoopTest = Harness;

TEST_F(RunLoopTest, AStopSignalEndsTheLoopAfterTheFrame) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const StopSignals stopSignals;
        const auto before = Service<Clock>().FrameCount();
        Engine::Current().Post([signal] { std::raise(signal); });
        RunInRealTime(std::nullopt);
        EXPECT_EQ(Service<Clock>().FrameCount(), before + 1);
    }
}

} // namespace
} // namespace qv::test
