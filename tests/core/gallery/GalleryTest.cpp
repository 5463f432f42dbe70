/*
 * Checks how pictures come in from the device gallery and how screenshots go out to it, with a
 * fake gallery that holds files in memory and records its calls. A pick stays open until the test
 * answers it. A screenshot passes through two stages: Step renders it, and FinishBackgroundWork
 * completes the saving, so a test has to run both before it looks for the file.
 */
#include "core/gallery/ImagePicker.h"
#include "core/gallery/TakeScreenshot.h"
#include "platform/graphics/Screen.h"
#include "platform/native/fake/FakeGallery.h"
#include "platform/ui/Builders.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"
#include "support/Pictures.h"
#include "support/Pixels.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class ImagePickerTest : public ClientHarness {
protected:
    void Pick() {
        Registry().GetImagePicker()->Pick(
            [this](const TexturePtr& texture) { Sizes.emplace_back(texture->Width, texture->Height); });
    }
    // The assertion requires a pick to be waiting; an empty path plays the user's cancel. The Step
    // lets the picker act on the answer.
    void Answer(std::optional<std::string> path) {
        ASSERT_TRUE(Photos.Pick.Resolve(std::move(path)));
        Step();
    }

    FakeGallery& Photos = Fake<FakeGallery>();
    std::vector<std::pair<int, int>> Sizes;
};

TEST_F(ImagePickerTest, TheNewestCallerGetsThePictureShrunk) {
    Photos.Files["wide.png"] = SolidPng(2048, 32);
    Registry().GetImagePicker()->Pick([](const TexturePtr&) { ADD_FAILURE() << "this callback was replaced"; });
    Pick();
    Answer("wide.png");
    // The width of 2048 is halved to 1024 and the height follows, so the proportions stay the
    // same.
    EXPECT_THAT(Sizes, ElementsAre(Pair(1024, 16)));
    EXPECT_EQ(Photos.Calls.back(), "PickImage Select a PNG image, image/png");
}

TEST_F(ImagePickerTest, ACancelOrAnUnreadableFileEndsWithoutACallback) {
    ChangeSettings({{"DebugLog", true}});
    Photos.Files["notes.png"] = ToBytes("no picture");
    Pick();
    Answer(std::nullopt);
    Pick();
    Answer("notes.png");
    EXPECT_THAT(Sizes, IsEmpty());
    // Both picks get as far as the permission. The cancel then ends at the missing path and the
    // unreadable file at the missing texture, one line for each.
    EXPECT_EQ(Logs.Count("ImagePicker. Permission result: Granted"), 2);
    EXPECT_EQ(Logs.Count("ImageLoaded Callback. imagePath != null: False"), 1);
    EXPECT_EQ(Logs.Count("ImageLoaded Callback. texture != null: False"), 1);
}

// A white square of 108 pixels in the middle of the screen, there only for the shot.
class ScreenshotTest : public ClientHarness {
protected:
    ScreenshotTest() {
        Service<Screen>().SetSize(2400, 1080);
        Shots.cameraForScrenShots = ui::AddCamera();
        Canvas& canvas = ui::AddCanvas("Canvas", 0, {2400, 1080}, RenderMode::Camera);
        Mark = ui::AddBackdrop(canvas, "Mark", Color::White(), ui::Sized(108, 108)).GetGameObject();
        Mark->SetActive(false);
        Shots.targetObjects = {Mark};
        // The object starts switched off, so TakeHiResShot has to switch it on itself for a shot
        // to happen.
        Shots.GetGameObject().SetActive(false);
    }

    TexturePtr Saved(const std::string& name) { return DecodeImage(Photos.Files.at("Dovra/" + name)).Image; }

    FakeGallery& Photos = Fake<FakeGallery>();
    HiResScreenShots& Shots = Spawn<HiResScreenShots>();
    Ref<GameObject> Mark;
};

TEST_F(ScreenshotTest, AShotIsTakenInTheSameFrameScaledAndCutWithItsTargetsShownAndSavedOffTheFrame) {
    const auto& holder = Shots.GetGameObject().AddComponent<TakeScreenshot>();
    // The height comes out as 520. Uncut, the width is 2400 * 520 / 1080 = 1155 after dropping the
    // fraction; with a cut it is 520 times the coefficient, so 1.5 gives 780.
    const std::pair<float, int> cases[] = {{0, 1155}, {1.5f, 780}, {1, 520}};
    for (const auto& [cut, width] : cases) {
        Shots.cutWidht = cut > 0;
        Shots.cutWidhtCoeff = cut;
        Shots.TakeHiResShot("scores.png");
        Photos.Files.clear();
        Step();
        EXPECT_FALSE(Mark->ActiveSelf());
        // The frame has ended and the target is hidden again, but nothing is saved yet: that is
        // left to the background work.
        EXPECT_THAT(Photos.Files, IsEmpty());
        FinishBackgroundWork();
        const TexturePtr picture = Saved("scores.png");
        EXPECT_THAT(std::pair(picture->Width, picture->Height), Pair(width, 520));
        const Rect mark = BoundsOf(*picture, [](Color color) { return color.r > 0.9f; });
        // A centred mark shows that the cut takes the same amount from both sides. Its height is
        // 108 * 520 / 1080 = 52.
        EXPECT_NEAR(mark.Center().x, width / 2.0, 1.5);
        EXPECT_NEAR(mark.height, 52, 1.5);
    }
    EXPECT_EQ(Logs.Count("Save screenshot"), 3);
    EXPECT_EQ(holder.HiResScreenShots, &Shots);
}

TEST_F(ScreenshotTest, AShotThatIsSwitchedOffBeforeItsTurnIsTakenOnceWhenItIsBackOn) {
    Shots.TakeHiResShot("scores.png");
    Shots.GetGameObject().SetActive(false);
    // The request must outlast these frames without being carried out. The two frames after
    // switching on then show that it is used up by one shot.
    Step(2);
    EXPECT_THAT(Photos.Calls, IsEmpty());
    Shots.GetGameObject().SetActive(true);
    Step(2);
    FinishBackgroundWork();
    EXPECT_THAT(Photos.Calls, ElementsAre("SaveImage Dovra/scores.png"));
}

TEST_F(ScreenshotTest, ANameThatIsNoPlainFileNameIsReplaced) {
    Shots.TakeHiResShot("scores.png");
    EXPECT_EQ(Shots.ScreenShotPatch(1, 1), Folder.Path().string() + "/scores.png");
    // These names could lead out of the target folder or name no file, so one made from the clock
    // takes their place.
    for (const char* name : {"../up.png", "/etc/shot.png", "a\\b.png", "..", ""}) {
        Shots.TakeHiResShot(name);
        EXPECT_EQ(Shots.ScreenShotPatch(1, 1), Folder.Path().string() + "/screenshot_20240101120000.png") << name;
    }
    Step();
    FinishBackgroundWork();
    // Several requests were made before a single frame, and the last one alone is saved.
    EXPECT_THAT(Photos.Calls, ElementsAre("SaveImage Dovra/screenshot_20240101120000.png"));
}

TEST_F(ScreenshotTest, FailuresAreLoggedAndTheTargetsHiddenAgain) {
    std::vector<bool> answers;
    Shots.Saved.Subscribe([&](bool saved) { answers.push_back(saved); });
    Shots.TakeHiResShot("ok.png");
    Step(2);
    FinishBackgroundWork();
    EXPECT_THAT(answers, ElementsAre(true));

    Photos.Permission = GalleryPermission::Denied;
    Shots.TakeHiResShot("a.png");
    Step(2);
    FinishBackgroundWork();
    EXPECT_TRUE(Logs.Contains("HiResScreenShots HandleMediaSaveCallback error. path: Dovra/a.png"));

    Shots.cameraForScrenShots = nullptr;
    Shots.TakeHiResShot("b.png");
    // Without a camera the failure is reported within the frame, with no background work to wait
    // for, and the targets still have to be hidden.
    Step();
    EXPECT_TRUE(Logs.Contains("the camera is missing"));
    EXPECT_FALSE(Mark->ActiveSelf());
    EXPECT_THAT(answers, ElementsAre(true, false, false));
}

} // namespace
} // namespace qv::test
