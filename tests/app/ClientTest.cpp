/*
 * Runs the client in-process through RunClient, with the arguments a shell would pass, and judges
 * it by its exit code, by its error stream and log, and by the PNG it leaves on disk. The fixture
 * points the client's data and state folders into a fresh temporary folder first, so each test
 * starts from nothing. Two shorter tests on the plain harness look at the icon and at how a stop
 * signal ends the real-time loop.
 */
#include "app/Client.h"

#include "app/RunLoop.h"
#include "app/StopSignals.h"
#include "platform/data/Files.h"
#include "platform/data/Resources.h"
#include "platform/data/TempFolder.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/time/Clock.h"
#include "support/Harness.h"
#include "support/Pixels.h"
#include "support/ScopedEnvironment.h"
#include "support/StreamCapture.h"

#include <csignal>
#include <cstdlib>

namespace qv::test {
namespace {

using namespace platform;
using testing::HasSubstr;

void ExpectTheDemoScene(const Texture& picture) {
    const auto atWorld = [&](float x, float y) {
        // The scene is 640 units high with its origin in the middle of the picture, so the sample
        // points hold for other sizes too. At a height of 720 the scale is 1.125, and x = -520
        // lies 585 pixels left of the centre.
        const float scale = picture.Height / 640.0f;
        return PixelAt(picture, picture.Width / 2 + x * scale, picture.Height / 2 + y * scale);
    };
    const Color cloth = atWorld(-520, -20);
    const Color backAlone = atWorld(-488, 120);
    const Color faceOverBack = atWorld(-425, 100);
    const Color heart = atWorld(-385, 140);
    // The channels are mostly compared with each other, not with exact colours, so small changes
    // in shading do not break the test. Only the card's face has a fixed bound: its darkest
    // channel must exceed 0.85, which a blue back drawn over it would not reach.
    EXPECT_GT(cloth.g, cloth.r + cloth.b / 2);
    EXPECT_GT(backAlone.b, backAlone.g);
    EXPECT_GT(std::min({faceOverBack.r, faceOverBack.g, faceOverBack.b}), 0.85f);
    EXPECT_GT(heart.r, heart.g + heart.b);
}

class ClientTest : public testing::Test {
protected:
    ClientTest() {
        Environment.Set("QUORVANE_DATA_DIR", Folder.Path().string());
        Environment.Set("XDG_STATE_HOME", (Folder / "state").string());
    }

    // Members are destroyed in reverse order, so the environment and the log capture go while the
    // folder object still exists. Keep Folder first.
    TempFolder Folder;
    ScopedEnvironment Environment;
    LogCapture Logs;
};

// With no frame asked for, the picture still shows a scene that has been laid out.
TEST_F(ClientTest, WritesTheDemoSceneToAPictureWithTheNearerCardOnTop) {
    for (const char* frames : {"3", "0"}) {
        SCOPED_TRACE(frames);
        const std::string file = Folder / "demo.png";
        ASSERT_EQ(RunClient({"--screenshot", file, "--scene", "platform demo", "--frames", frames}), 0);
        const TexturePtr picture = DecodeImage(ToBytes(ReadFile(file).value_or(""))).Image;
        ASSERT_TRUE(picture);
        ExpectTheDemoScene(*picture);
    }
}

// Each is found before the start, which logs the data folder.
TEST_F(ClientTest, SaysWhyItCannotTakeAPictureBeforeItStarts) {
    ASSERT_TRUE(WriteFile(Folder / "file", ""));
    // The name ends in .png, so it passes the check of the ending and fails only because it is a
    // folder.
    std::filesystem::create_directory(Folder / "folder.png");
    const struct {
        std::string File;
        int ExitCode;
        std::string Reason;
    } cases[] = {
        {"/nonexistent/dir/x.png", 1, "Cannot write '/nonexistent/dir/x.png': No such file or directory"},
        {Folder / "file/a.png", 1, "Cannot write '" + (Folder / "file/a.png").string() + "': Not a directory"},
        {Folder / "folder.png", 1, "Is a directory"},
        {"", 2, "--screenshot needs a file name"},
        {Folder / "a.jpg", 2, "must end in .png: '" + (Folder / "a.jpg").string() + "'"},
        {"png", 2, "must end in .png"},
    };
    // Exit code 2 stands for a command line that is wrong in itself, 1 for a well-formed one whose
    // target cannot be written.
    for (const auto& [file, exitCode, reason] : cases) {
        StreamCapture errors(2);
        EXPECT_EQ(RunClient({"--screenshot", file, "--frames", "0"}), exitCode) << file;
        // The reason may go to the error stream or to the log, so both are searched as one text.
        EXPECT_THAT(errors.Text() + testing::PrintToString(Logs.Lines()), HasSubstr(reason)) << file;
    }
    // This has to come before the run with the unknown scene below, which is not held to failing
    // ahead of the start.
    EXPECT_FALSE(Logs.Contains("Data folder"));
    EXPECT_FALSE(std::filesystem::exists(Folder / "a.jpg"));
    EXPECT_EQ(ReadFile(Folder / "file"), "");

    EXPECT_EQ(RunClient({"--screenshot", Folder / "a.png", "--scene", "lobby"}), 1);
    // One and the same log line must name the scene asked for and one that exists.
    EXPECT_THAT(Logs.Lines(), Contains(AllOf(HasSubstr("'lobby'"), HasSubstr("platform demo"))));
    EXPECT_FALSE(std::filesystem::exists(Folder / "a.png"));
}

using IconTest = Harness;

TEST_F(IconTest, TheWindowAndTheDesktopEntryHaveASquarePicture) {
    const TexturePtr icon = Service<Resources>().LoadTexture("Quorvane/Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Width, 256);
    EXPECT_EQ(icon->Height, 256);
}

using RunLoopTest = Harness;

TEST_F(RunLoopTest, AStopSignalEndsTheLoopAfterTheFrame) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const StopSignals stopSignals;
        const auto before = Service<Clock>().FrameCount();
        // The signal is raised from inside the loop, when stopSignals already exists; with no
        // handler, SIGINT or SIGTERM would end the test process. The count then proves that the
        // frame under way is finished and no second one begins.
        Engine::Current().Post([signal] { std::raise(signal); });
        RunInRealTime(std::nullopt);
        EXPECT_EQ(Service<Clock>().FrameCount(), before + 1);
    }
}

} // namespace
} // namespace qv::test
