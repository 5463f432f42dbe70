/*
 * Checks how pictures are fetched, queued, fitted into a box and shown, using a fake HTTP client
 * whose replies the test sends by hand. The manager hands requests to four workers, each with its
 * own queue, while the older loader keeps a queue apart from them. A target may get a newer
 * request, be hidden or be destroyed while a download is on its way, and many tests check that the
 * late reply then changes nothing. Deliver and Reply include the Step in which a loader handles
 * the answer.
 */
#include "core/images/ImagesLoader.h"
#include "core/images/ImagesLoaderManager.h"
#include "core/images/SpriteDictionary.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/ui/Builders.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"
#include "support/Geometry.h"
#include "support/Pictures.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

TexturePtr Picture(int width, int height = 10) {
    return std::make_shared<Texture>(SolidTexture(width, height));
}

// Pictures are told apart by their width.
class ImagesTest : public ClientHarness {
protected:
    // Shown returns this for a target that is off. It cannot be mistaken for a picture, since none
    // of the pictures used here has a width of 0.
    static constexpr int Hidden = 0;

    // A box of 100 x 100 with a raw image that is switched off.
    static SpriteNormalizer* AddTarget() {
        auto& target = GameObject::CreateRect("Target").AddComponent<SpriteNormalizer>();
        target.BoundingBox = target.GetRectTransform();
        target.RawImage = ui::Add<RawImage>(target, "Raw", ui::Sized(1, 1));
        target.Hide();
        return &target;
    }

    static int Shown(const SpriteNormalizer* target) {
        return target->RawImage->GetGameObject().ActiveSelf() ? target->RawImage->GetTexture()->Width : Hidden;
    }

    static std::string Url(const std::string& name) { return "https://cdn.example/" + name; }

    // Cuts the common prefix off by length, so it suits only requests made through Url.
    std::vector<std::string> Waiting() {
        auto names = Http.Waiting();
        for (std::string& name : names)
            name.erase(0, Url("").size());
        return names;
    }

    void Reply(const std::string& name, HttpResponse response) {
        ASSERT_TRUE(Http.Respond(Url(name), std::move(response))) << name;
        Step();
    }
    void Deliver(const std::string& name, int width) { Reply(name, HttpResponse::Finished(200, SolidPng(width, 10))); }

    void Load(const std::string& name, SpriteNormalizer* target, bool hideFirst = false) {
        Loader.LoadImg(Url(name), target, false, hideFirst, Listener(name));
    }
    // The name is captured by copy because the callback runs long after the caller's string may be
    // gone.
    ImagesLoaderWorker::Callback Listener(const std::string& name) {
        return [this, name](bool loaded) { Results.push_back(name + (loaded ? " loaded" : " failed")); };
    }
    // Gives each of the four workers a download, so whatever is loaded next has to queue, starting
    // with the worker that holds w0.
    void OccupyWorkers() {
        for (const char* name : {"w0", "w1", "w2", "w3"})
            Loader.LoadImg(Url(name), AddTarget());
    }

    // Declared before the loaders so that the fake client is in place when they are first asked
    // for.
    FakeHttpClient& Http = Fake<FakeHttpClient>();
    ImagesLoaderManager& Loader = *ImagesLoaderManager::Instance();
    ImagesLoader& OldLoader = *ImagesLoader::Instance();
    std::vector<std::string> Results;
};

TEST_F(ImagesTest, FitsAWidePictureByEachRule) {
    using enum SpriteNormalizer::TypeOfNormalize;
    SpriteNormalizer& target = *AddTarget();
    target.Image = ui::Add<Image>(target, "Image", ui::Fill());
    target.CurrentBox = ui::AddBox(target, "Scaled").GetRectTransform();
    // The box is 100 by 100 and the picture 300 by 100. Fitting the width needs 100 / 300, fitting
    // the height needs 1; inscribe takes the smaller factor and fill the larger.
    for (const auto& [rule, k] : {std::pair(width, 1.0f / 3), {inscribe, 1.0f / 3}, {height, 1}, {fill, 1}}) {
        target.typeOfNormalize = rule;
        target.typeOfScale = SpriteNormalizer::TypeOfScale::rect;
        target.Normalize(Picture(300, 100));
        EXPECT_THAT(target.RawImage->GetRectTransform()->Size(), IsAt(300 * k, 100 * k));
        EXPECT_THAT(target.Image->GetRectTransform()->Size(), IsAt(300 * k, 100 * k));

        // In this mode the image keeps the picture's own size and the factor goes into the scale
        // of CurrentBox instead.
        target.typeOfScale = SpriteNormalizer::TypeOfScale::scale;
        target.Normalize(Picture(300, 100));
        EXPECT_THAT(target.Image->GetRectTransform()->Size(), IsAt(300, 100));
        EXPECT_THAT(target.CurrentBox->LocalScale(), IsAt3(k, k, 1));
    }
}

TEST_F(ImagesTest, ASpriteFitsByItsRegionOrFallsBackOnTheRawImageAndNothingHides) {
    SpriteNormalizer* target = AddTarget();
    const auto sprite = std::make_shared<Sprite>(Sprite{.Source = Picture(64, 64), .Region = {0, 0, 10, 20}});
    // With no Image to draw a region, the raw image shows the sprite's whole 64 wide source.
    target->SpriteNormalize(sprite);
    EXPECT_EQ(Shown(target), 64);
    target->SetTexture(Picture(30));
    EXPECT_EQ(Shown(target), 30);
    // SetTexture stretches the picture over the box, whereas Normalize would keep its proportions.
    EXPECT_THAT(target->RawImage->GetRectTransform()->Size(), IsAt(100, 100));

    target->Image = ui::Add<Image>(*target, "Image");
    target->SpriteNormalize(sprite);
    EXPECT_EQ(target->CurrentSprite(), sprite);
    // The region of 10 by 20 is what counts, not the 64 by 64 source: enlarged 5 times it just
    // fits the box.
    EXPECT_THAT(target->Image->GetRectTransform()->Size(), IsAt(50, 100));
    target->SpriteNormalize(nullptr);
    EXPECT_EQ(Shown(target), Hidden);
    EXPECT_FALSE(target->Image->GetGameObject().ActiveSelf());
}

TEST_F(ImagesTest, TheDictionaryAnswersBeforeItStarts) {
    const SpritePtr flag = std::make_shared<Sprite>(Sprite{.Name = "GEO"});
    auto& flags = GameObject::Create("Flags").AddComponent<SpriteDictionary>(std::vector{flag});
    EXPECT_EQ(flags.GetSprite("GEO"), flag);
    EXPECT_EQ(flags.GetSprite("geo"), nullptr);
}

TEST_F(ImagesTest, OnlyAnHttpPrefixMakesAUrlAbsolute) {
    const std::string host = "http://127.0.0.1:4000/";
    // Two of these contain an http prefix further in, which must not count. The four requests
    // occupy one worker each, so all of them are sent at once.
    for (const char* url : {"uploads/a.png", "http://other/a.png", "file:///etc/a?http://", "//other/https://"})
        Loader.LoadImg(url, AddTarget());
    OldLoader.LoadImg("uploads/b.png", AddTarget(), true);
    EXPECT_THAT(Http.Waiting(),
                ElementsAre(host + "uploads/a.png", "http://other/a.png", host + "file:///etc/a?http://",
                            host + "//other/https://", host + "uploads/b.png"));
    EXPECT_FALSE(Http.Requests().front().DisableCache);
    EXPECT_TRUE(Http.Requests().back().DisableCache);
}

TEST_F(ImagesTest, WorkersTakeRequestsInTurnWhetherOrNotTheyAreBusy) {
    for (const char* name : {"a", "b", "c", "d", "e"})
        Load(name, AddTarget());
    EXPECT_THAT(Waiting(), ElementsAre("a", "b", "c", "d"));
    Deliver("b", 20);
    // The fifth request was assigned to the first worker, behind a. The worker freed by b does not
    // take it over, so e starts only once a is done.
    EXPECT_THAT(Waiting(), ElementsAre("a", "c", "d"));
    Deliver("a", 20);
    EXPECT_THAT(Waiting(), ElementsAre("c", "d", "e"));
    EXPECT_THAT(Results, ElementsAre("b loaded", "a loaded"));
}

TEST_F(ImagesTest, ANewRequestDropsTheQueuedOneAndTheTargetHidesOnlyWhenItsTurnComes) {
    SpriteNormalizer* target = AddTarget();
    target->Normalize(Picture(5));
    OccupyWorkers();
    Load("old", target, true);
    Load("new", target, true);
    // This frees the worker that had old in its queue. The newer request has cancelled it, so
    // nothing starts and the target keeps its picture.
    Deliver("w0", 20);
    EXPECT_EQ(Shown(target), 5);
    Deliver("w1", 20);
    EXPECT_EQ(Shown(target), Hidden);
    EXPECT_THAT(Waiting(), ElementsAre("w2", "w3", "new"));
    Deliver("new", 40);
    EXPECT_EQ(Shown(target), 40);
    // A request dropped from the queue does not call its listener, not even to report a failure.
    EXPECT_THAT(Results, ElementsAre("new loaded"));
}

TEST_F(ImagesTest, AStaleDownloadNeverLands) {
    // Each change happens while the first download is under way. In the first case the newer
    // picture even arrives before the old reply, which must not overwrite it.
    const std::tuple<const char*, std::function<void(SpriteNormalizer*)>, int> changes[] = {
        {"another download", [&](auto* target) { Loader.LoadImg(Url("new"), target), Deliver("new", 40); }, 40},
        {"no picture", [&](auto* target) { Loader.LoadImg("", target); }, Hidden},
        {"a local picture", [&](auto* target) { target->Normalize(Picture(50)); }, 50},
        {"hiding", [&](auto* target) { target->Hide(); }, Hidden}};
    for (const bool oldLoader : {false, true}) {
        for (const auto& [what, change, expected] : changes) {
            SpriteNormalizer* target = AddTarget();
            oldLoader ? OldLoader.LoadImg(Url("old"), target) : Load("old", target);
            change(target);
            Deliver("old", 20);
            EXPECT_EQ(Shown(target), expected) << what;
        }
    }
    EXPECT_THAT(Results, IsEmpty());
}

TEST_F(ImagesTest, AFailureKeepsThePictureOrShowsTheDefaultAndTheQueueGoesOn) {
    // Four ways to fail: an error status despite a valid picture, no connection, a body that is no
    // picture, and a picture one pixel wider than allowed.
    const HttpResponse failures[] = {HttpResponse::Finished(404, SolidPng(20, 10)), HttpResponse::Failed("refused"),
                                     HttpResponse::Finished(200, "<html>"),
                                     HttpResponse::Finished(200, SolidPng(ImageLimits().MaxSide + 1, 1))};
    bool transparent = false;
    for (const HttpResponse& failure : failures) {
        Results.clear();
        SpriteNormalizer* target = AddTarget();
        target->Normalize(Picture(5));
        Load("a", target);
        Reply("a", failure);
        EXPECT_EQ(Shown(target), 5);
        EXPECT_THAT(Results, ElementsAre("a failed"));

        // Alternates so that each of the two default textures is met twice over the four failures.
        transparent = !transparent;
        OldLoader.LoadImg(Url("b"), target, false, transparent);
        Reply("b", failure);
        EXPECT_NE(Shown(target), Hidden);
        EXPECT_EQ(target->RawImage->GetTexture(),
                  transparent ? OldLoader.TransparentDefaultTexture : OldLoader.DefaultTexture);
    }
}

TEST_F(ImagesTest, ASilentServerHoldsItsQueueForThreeSeconds) {
    OccupyWorkers();
    Load("next", AddTarget());
    // The downloads are given up between 2.9 s and 3.1 s. All four end together, and the first
    // worker then goes on to its queued request.
    Advance(2.9);
    EXPECT_EQ(Waiting().size(), 4u);
    Advance(0.2);
    EXPECT_THAT(Waiting(), ElementsAre("next"));
}

TEST_F(ImagesTest, NoPictureDownloadsNothingAndACallbackMayAskAgain) {
    SpriteNormalizer* target = AddTarget();
    target->Normalize(Picture(5));
    Load("nowhere", nullptr);
    for (const char* url : {"", "null", "0"})
        Loader.LoadImg(url, target, false, true, Listener(url));
    // Of these requests, 0 is the only one that reports back; the others, like the one without a
    // target, end silently.
    EXPECT_THAT(Results, ElementsAre("0 failed"));
    EXPECT_EQ(Shown(target), Hidden);
    OldLoader.LoadImg("null", target);
    EXPECT_NE(Shown(target), Hidden);
    EXPECT_THAT(Http.Requests(), IsEmpty());

    // The callback asks for another picture for the same target while its own request is still
    // being finished, so the loader must be ready for new requests by then.
    Loader.LoadImg(Url("thumb"), target, false, true, [&](bool) { Load("full", target); });
    Deliver("thumb", 20);
    Deliver("full", 40);
    EXPECT_EQ(Shown(target), 40);
}

TEST_F(ImagesTest, TargetsMayBeDestroyedWhileTheyWait) {
    SpriteNormalizer* targets[] = {AddTarget(), AddTarget(), AddTarget(), AddTarget()};
    OccupyWorkers();
    Load("queued", targets[0], true);
    OldLoader.LoadImg(Url("running"), targets[1]);
    OldLoader.LoadImg(Url("skipped"), targets[2]);
    OldLoader.LoadImg(Url("alive"), targets[3]);
    targets[3]->SetTexture(Picture(5)); // A stand-in does not call the download off.
    for (int i = 0; i < 3; ++i)
        targets[i]->GetGameObject().DestroyImmediate();
    // The manager still fetches queued although its target is gone, and the running download goes
    // on as well. The older loader passes over skipped and continues with alive.
    for (const char* name : {"w0", "queued", "running", "alive"})
        Deliver(name, 20);
    EXPECT_THAT(Waiting(), ElementsAre("w1", "w2", "w3"));
    EXPECT_EQ(Shown(targets[3]), 20);
}

TEST_F(ImagesTest, ARawImageGetsThePictureOrADefault) {
    RawImage* image = AddTarget()->RawImage;
    OldLoader.LoadImg(Url("a"), image);
    Deliver("a", 20);
    EXPECT_EQ(image->GetTexture()->Width, 20);
    OldLoader.LoadImg(Url("b"), image);
    Reply("b", HttpResponse::Finished(404));
    EXPECT_EQ(image->GetTexture(), OldLoader.DefaultTexture);

    OldLoader.LoadImg(Url("stale"), image);
    // This both puts up the transparent texture and makes the earlier download stale, so its reply
    // is ignored.
    OldLoader.LoadImg("", image);
    Deliver("stale", 20);
    EXPECT_EQ(image->GetTexture(), OldLoader.TransparentDefaultTexture);
}

} // namespace
} // namespace qv::test
