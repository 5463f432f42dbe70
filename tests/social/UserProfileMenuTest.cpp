/*
 * Runs the menu's profile block against a scripted server and checks when it asks for the user's
 * rating record and what it then shows. Place puts the block on the harness's canvas; a test moves
 * frames or time and counts the requests or reads the widgets. Sign-in results are raised by hand
 * on the authorization events, so a test chooses the outcome by its HTTP status alone.
 */
#include "social/ProfileHarness.h"

#include "platform/scene/SceneManager.h"

namespace qv::test {
namespace {

using namespace platform;

// The block on a page of its own, as the menu places it.
class UserProfileMenuTest : public ProfileHarness {
protected:
    UserProfileMenu& Place() {
        GameObject& root = ui::AddBox(*canvas, "Block");
        auto& block = root.AddComponent<UserProfileMenu>();
        block.UserProfileView = ProfileBuilders::BuildProfileView(root, root, nullptr);
        // The avatar belongs to the view built on the line before, so the view has to be assigned
        // first.
        block.Avatar = block.UserProfileView->Avatar;
        return block;
    }
};

TEST_F(UserProfileMenuTest, SignedOutWithoutACacheItAsksNothingUntilASignInPasses) {
    AnswerRating(R"({"id": "5", "username": "Olga", "rating": 420})");
    UserProfileMenu& block = Place();
    Advance(1);
    EXPECT_EQ(Asked("/api/users/rating"), 0);
    EXPECT_FALSE(block.Rating());

    const HttpResponseResult passed({"/api/users/sign_in_silent", HttpRequestState::Finished},
                                    HttpResponseResult::Response{200, {}});
    Registry().Auth()->PassedAuthorization.Raise(passed);
    ASSERT_TRUE(RunUntil([&] { return block.Rating().has_value(); }));
    EXPECT_EQ(block.UserProfileView->ScreenNameMini->GetText(), "Olga");
    EXPECT_EQ(Preferences().GetUserRating().Id, "5") << "the fresh record is cached";
}

TEST_F(UserProfileMenuTest, ABackEndThatIsDownIsAskedAgainEveryFourSecondsWithOneRetryPending) {
    StoreOwn(R"({"id": "5", "username": "Cached"})");
    server->Answer("/api/users/rating", {.Status = 503, .Body = R"({"error": "down"})"});
    UserProfileMenu& block = Place();
    Step();
    EXPECT_EQ(block.UserProfileView->ScreenNameMini->GetText(), "Cached") << "the cache at once";
    block.UpdateProfile(); // Two in quick succession.
    block.UpdateProfile();
    // Both requests must be out and their failures handled before the clock moves, because the
    // table below counts its four seconds from here.
    ASSERT_TRUE(RunUntil([&] { return Asked("/api/users/rating") == 2; }));
    FinishBackgroundWork();
    Step(3, 0);
    struct After {
        double Seconds;
        int Asked;
    };
    // After 3.9 s the count is still 2, and at 4.1 s it is 3. Had each failure left a retry of its
    // own, it would be 4 by then.
    for (const After after : {After{3.9, 2}, After{0.2, 3}, After{3.9, 3}, After{0.2, 4}}) {
        Advance(after.Seconds);
        // The wait ends at once where the count is not to grow; the exact comparison after it
        // catches a request too many.
        EXPECT_TRUE(RunUntil([&] { return Asked("/api/users/rating") >= after.Asked; }, 0.01));
        EXPECT_EQ(Asked("/api/users/rating"), after.Asked) << "one retry pending, every 4 s";
    }
}

TEST_F(UserProfileMenuTest, ARejectedSignInLeavesForTheAuthorizationSceneAndOthersAreIgnored) {
    Service<SceneManager>().Register("authorization", [] {});
    Place();
    Step();
    const HttpResponseResult refused({"/api/users/sign_in_silent", HttpRequestState::Finished},
                                     HttpResponseResult::Response{500, {}});
    Registry().Auth()->FailedAuthorization.Raise(refused);
    // A few frames pass so that a wrong scene change would have time to show.
    Step(3);
    EXPECT_NE(Service<SceneManager>().CurrentName(), "authorization");
    const HttpResponseResult rejected({"/api/users/sign_in_silent", HttpRequestState::Finished},
                                      HttpResponseResult::Response{401, {}});
    Registry().Auth()->FailedAuthorization.Raise(rejected);
    EXPECT_TRUE(RunUntil([&] { return Service<SceneManager>().CurrentName() == "authorization"; }));
}

TEST_F(UserProfileMenuTest, GiftsRefusedOnceHideTheGiftAreaForTheRestOfTheScene) {
    UserProfileMenu& block = Place();
    // Place sets no gift container, so the test supplies one.
    block.UserVirtualGiftsContainer = ui::AddBox(*canvas, "Gifts");
    block.SetRating(UserRating(R"({"id": "5", "chat_settings": {"is_virtual_gifts_allowed": false}})"), false);
    EXPECT_FALSE(block.UserVirtualGiftsContainer->ActiveSelf());
    block.SetRating(UserRating(R"({"id": "5", "chat_settings": {"is_virtual_gifts_allowed": true}})"), false);
    EXPECT_FALSE(block.UserVirtualGiftsContainer->ActiveSelf());
}

} // namespace
} // namespace qv::test
