/*
 * Drives the demo scene's photo view against a fake HTTP client whose requests wait until the test
 * answers them. That lets a test look at the view between the call to Show and the photo's
 * arrival, and replace one user with another while a request is open. The last test follows the
 * report dialog from the view to the server's reply.
 */
#include "app/demo/WidgetsDemo.h"
#include "core/gallery/UserPhotoViewer.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/scene/SceneManager.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"
#include "support/Geometry.h"
#include "support/Pictures.h"

namespace qv::test {
namespace {

using namespace platform;

// The demo scene's photo view, with the report dialog that it opens.
class PhotoViewerTest : public ClientHarness {
protected:
    PhotoViewerTest() {
        Service<SceneManager>().LoadImmediate(WidgetsDemo::SceneName);
        Viewer = Find("Canvas/Photo").GetComponent<UserPhotoViewer>();
    }

    const RectTransform& Cell() { return *Find("Canvas/Tools/Avatar").GetRectTransform(); }
    // Null stands for a picture that is not on screen, whether its object is switched off or it
    // has no texture.
    static TexturePtr Shown(const SpriteNormalizer* view) {
        return view->RawImage->GetGameObject().ActiveSelf() ? view->RawImage->GetTexture() : nullptr;
    }
    void Reply(std::string_view url, HttpResponse response) {
        ASSERT_TRUE(Http.Respond(url, std::move(response))) << url;
    }

    // Member initialisers run before the constructor's body, so the fake is in place when the
    // scene loads.
    FakeHttpClient& Http = Fake<FakeHttpClient>();
    Ref<UserPhotoViewer> Viewer;
};

TEST_F(PhotoViewerTest, TheThumbnailStandsInUntilThePhotoArrivesAndNothingOfTheLastUserStays) {
    const TexturePtr thumbnail = std::make_shared<Texture>(SolidTexture(8, 8));
    Viewer->Show(thumbnail, Cell(), "7", "uploads/anna.png", "Anna");
    EXPECT_EQ(Shown(Viewer->Avatar), thumbnail);
    EXPECT_EQ(Shown(Viewer->FakeAvatar), thumbnail);
    // The photo is 40 wide and the thumbnail 8, so the width tells which of them is shown.
    Reply("uploads/anna.png", HttpResponse::Finished(200, SolidPng(40, 20)));
    ASSERT_TRUE(StepUntil([&] { return Shown(Viewer->Avatar) != thumbnail; }));
    EXPECT_EQ(Shown(Viewer->Avatar)->Width, 40);

    Viewer->Show(Cell(), UserRating(R"({"id": "8", "username": "Boris", "avatar": "uploads/boris.png"})"));
    EXPECT_EQ(Viewer->Nickname->GetText(), "Boris");
    EXPECT_EQ(Shown(Viewer->Avatar), nullptr);
    EXPECT_EQ(Shown(Viewer->FakeAvatar), Viewer->DefaultAvatar);
    EXPECT_THAT(Http.Waiting(), testing::ElementsAre(testing::EndsWith("uploads/boris.png")));

    Viewer->Show(thumbnail, Cell(), "7", "uploads/anna.png", "Anna");
    // The photo before was twice as wide as high, while this thumbnail is square, so the size must
    // be worked out anew for each picture.
    EXPECT_THAT(Viewer->Avatar->RawImage->GetRectTransform()->Size(), IsAt(480, 480));

    Viewer->Show(nullptr, Cell(), "9", "", "Nino");
    EXPECT_EQ(Shown(Viewer->Avatar), Viewer->DefaultAvatar);
}

TEST_F(PhotoViewerTest, AThumbnailKeepsItsShapeWithOrWithoutAPhotoToLoad) {
    const TexturePtr wide = std::make_shared<Texture>(SolidTexture(16, 8));
    // A 16 by 8 picture fitted to a width of 480 gets a height of 480 * 8 / 16 = 240. The real
    // address goes first, so that its request is still open when the later calls replace it.
    for (const char* url : {"uploads/anna.png", "", "null"}) {
        Viewer->Show(wide, Cell(), "7", url, "Anna");
        EXPECT_THAT(Viewer->Avatar->RawImage->GetRectTransform()->Size(), IsAt(480, 240)) << url;
    }
    Reply("uploads/anna.png", HttpResponse::Finished(404)); // No longer wanted.
    Step();
    EXPECT_EQ(Shown(Viewer->Avatar), wide);
}

TEST_F(PhotoViewerTest, TheViewClosesOnlyWhenTheReportIsAccepted) {
    Viewer->Show(nullptr, Cell(), "7", "", "Anna");
    // The refusal comes first because it leaves the view open for the second report; after 200 the
    // view is closed and its button could not be pressed again.
    for (const int status : {500, 200}) {
        Advance(0.7);
        Press("Canvas/Photo/Container/Report");
        Advance(0.3);
        Press("Canvas/Reporter/Card/Yes");
        EXPECT_THAT(*Http.Requests().back().Form, testing::Contains(testing::FieldsAre("abuser_id", "7")));
        Reply("/api/reports/avatar", HttpResponse::Finished(status));
        Step(2);
        EXPECT_EQ(Viewer->Content->ActiveSelf(), status != 200);
    }
}

} // namespace
} // namespace qv::test
