/*
 * Drives sign-in and account linking from a button press to the back end's recorded requests, then
 * checks the stored session and the menu. A test loads the authorization scene, presses a
 * provider's button, resolves that provider's pending fake answer with a token, and pumps frames
 * until the main menu is current. Preferences carry the session between the steps, so user ids are
 * copied out before the scene is loaded again. The last test installs the desktop device services
 * instead, whose answers need no resolving.
 */
#include "accounts/AuthManager.h"
#include "app/DeviceServices.h"
#include "app/CommandLine.h"
#include "accounts/scenes/CountryPickers.h"
#include "core/records/profile/UserRating.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/native/fake/FakeSignIn.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/controls/InputField.h"
#include "server/ServerHarness.h"
#include "support/Fake.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// From the sign-in choices through the providers' fakes to the local back end, over real HTTP and the socket, and on
// into the main menu.
class ProviderSignInEndToEndTest : public ServerHarness {
protected:
    ProviderSignInEndToEndTest() {
        ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}});
        // The path is scripted to answer with an empty list, so no content beyond that takes part
        // in these tests.
        server->Answer("/api/dlc", {.Body = R"({"data":[]})"});
    }

    void LoadAuthorization() {
        ASSERT_TRUE(Service<SceneManager>().LoadImmediate("authorization"));
        Step(2);
    }

    std::string Scene() const { return Service<SceneManager>().CurrentName(); }

    // The extra steps run only when the scene was reached, and the comma expression then yields
    // true. When the wait fails, && stops there and the caller gets false.
    bool AwaitMenu() {
        return PumpUntil([&] {
            Step();
            return Scene() == "main menu";
        }) && (Step(3), true);
    }

    // Waits until at least count requests to the path are recorded. The count covers the whole
    // test, not just the time since the call, so a repeated request needs a higher number. The
    // five further frames let the client work on after the request was seen.
    bool AwaitRequests(std::string_view path, std::size_t count) {
        return PumpUntil([&] {
            Step();
            return RequestsTo(path).size() >= count;
        }) && (Step(5), true);
    }

    // A missing controller or popup counts as closed. A wait for !WelcomeOpen() therefore also
    // ends when the popup no longer exists.
    bool WelcomeOpen() {
        const Popup* popup = PopupController::Instance ? PopupController::Instance->GetPopup(PopupType::GuestAuth) : nullptr;
        return popup && popup->IsOpen();
    }

    bool SocketOpened() {
        return PumpUntil([&] {
            Step();
            return Logs.Contains("OnOpenWS");
        });
    }

    // Leaves the test in the main menu, signed in. The fake's answer is pending until Resolve,
    // which is why the blocking object can be checked between the press and the answer. A failed
    // ASSERT here leaves only this helper, and the calling test goes on with its next line.
    void SignInWithGoogle() {
        LoadAuthorization();
        Press("Canvas/Buttons Google Play/Google");
        EXPECT_TRUE(Find("Canvas/Block").ActiveSelf());
        ASSERT_TRUE(Fake<FakeGoogleSignIn>().Answer.Resolve(
            SignInResult::Passed({.Token = "google-install-token", .DisplayName = "Tamar"})));
        ASSERT_TRUE(AwaitMenu());
    }
};

TEST_F(ProviderSignInEndToEndTest, GoogleSignsUpIntoTheWelcomePopupAndTheSameTokenLaterSignsInWithoutIt) {
    SignInWithGoogle();
    ASSERT_EQ(RequestsTo("/api/users/sign_up_google").size(), 1u);
    EXPECT_EQ(Preferences().CurrentAuthPlatform(), AuthType::google);
    EXPECT_TRUE(SocketOpened());
    ASSERT_TRUE(WelcomeOpen());
    const std::string input = "Canvas/Popups/Guest Auth/Card/Username Input";
    // The name reaches the field some frames after the popup opens. Typing before that would not
    // start from "Tamar".
    ASSERT_TRUE(PumpUntil([&] {
        Step();
        return Find(input).GetComponent<InputField>()->GetText() == "Tamar";
    }));
    // Kept for the second sign-in, which must end with the same user although sign_up_google is
    // requested again.
    const std::string userId = Preferences().Session().UserId;

    Press(input);
    // Typing appends to the text already there: "Tamar" plus "a" gives the "Tamara" that the
    // profile request must carry.
    Type("a");
    EXPECT_EQ(Find(input).GetComponent<InputField>()->GetText(), "Tamara");
    Press("Canvas/Popups/Guest Auth/Card/Confirm");
    ASSERT_TRUE(AwaitRequests("/api/users/profile", 1));
    EXPECT_THAT(RequestsTo("/api/users/profile").at(0).Body, testing::HasSubstr("username=Tamara"));
    ASSERT_TRUE(PumpUntil([&] {
        Step();
        return !WelcomeOpen();
    }));

    // Ten frames let late rating requests of the first visit come in before the count is taken as
    // a baseline.
    Step(10);
    const std::size_t ratings = RequestsTo("/api/users/rating").size();
    SignInWithGoogle();
    // Both sign-ins use the sign-up path, so the request count reaches 2. The unchanged user id
    // and the closed popup are what tell the second from a new account.
    ASSERT_EQ(RequestsTo("/api/users/sign_up_google").size(), 2u);
    EXPECT_EQ(Preferences().Session().UserId, userId);
    Step(10);
    EXPECT_FALSE(WelcomeOpen());
    // The menu's profile block refreshes once after the sign-in; the welcome check asks nothing.
    EXPECT_EQ(RequestsTo("/api/users/rating").size(), ratings + 1);
}

TEST_F(ProviderSignInEndToEndTest, VkSignsUpThroughTheBridgesMessages) {
    LoadAuthorization();
    // The handler must be registered before the button is pressed, since the answer comes back
    // through the bridge's messages.
    auto& bridge = Fake<FakeVkBridge>();
    EXPECT_THAT(bridge.Calls, testing::Contains("RegisterMessageHandler"));
    Press("Canvas/Buttons Google Play/VK");
    ASSERT_TRUE(bridge.Answer.Resolve(SignInResult::Passed({.Token = "vk-install-token", .Email = "me@x.ru"})));
    ASSERT_TRUE(AwaitMenu());
    // The bridge took the client's handler once, when the first scene had loaded.
    EXPECT_EQ(std::ranges::count(bridge.Calls, "RegisterMessageHandler"), 1);
    const auto signUps = RequestsTo("/api/users/sign_up_vk");
    ASSERT_EQ(signUps.size(), 1u);
    EXPECT_THAT(signUps[0].Body, testing::HasSubstr("access_token=vk-install-token"));
    EXPECT_EQ(Preferences().CurrentAuthPlatform(), AuthType::vk);
    EXPECT_FALSE(WelcomeOpen()); // Only the guest kinds of account are greeted.
    // The token belongs in the request body only. With no log line containing it, the count is 0.
    EXPECT_EQ(Logs.Count("vk-install-token"), 0);
}

TEST_F(ProviderSignInEndToEndTest, FacebookLinksFromTheMenuBehindTheBlockScreen) {
    SignInWithGoogle();
    ASSERT_TRUE(WelcomeOpen());
    Press("Canvas/Popups/Guest Auth/Card/Confirm"); // Nothing changed: it closes.
    ASSERT_TRUE(PumpUntil([&] {
        Step();
        return !WelcomeOpen();
    }));
    // Gives the menu time to settle after the popup has closed, before its link button is pressed.
    Step(30);

    Press("Canvas/User Profile/Page/Link Buttons/Link Facebook");
    // The block screen must be up while the provider's answer is pending and down again once the
    // append result was handled. It is checked on both sides of that wait.
    EXPECT_TRUE(Find("Canvas/Block Screen").ActiveSelf());
    ASSERT_TRUE(Fake<FakeFacebookSignIn>().Answer.Resolve(
        SignInResult::Passed({.Token = "fb-install-token", .UserId = "fb-user-1"})));
    ASSERT_TRUE(AwaitRequests("/api/users/append_fb", 1));
    EXPECT_THAT(RequestsTo("/api/users/append_fb").at(0).Body, testing::HasSubstr("fb_id=fb-user-1"));
    EXPECT_TRUE(Logs.Contains("MenuAuthListener. OnAppendResult True"));
    EXPECT_FALSE(Find("Canvas/Block Screen").ActiveSelf());
}

// As the desktop client runs: the stand-ins pass at once with this install's identities.
TEST_F(ProviderSignInEndToEndTest, OnTheDesktopOneClickSignsInAgainAfterASignOut) {
    // Must come before the scene is loaded and the button pressed, so that the sign-in runs
    // against these services. No Answer.Resolve follows in this test.
    InstallDeviceServices(CommandLine::Parse({}));
    LoadAuthorization();
    Press("Canvas/Buttons Google Play/Google");
    ASSERT_TRUE(AwaitMenu());
    ASSERT_TRUE(WelcomeOpen()); // A new profile, with the stand-in's name and the default country.
    const std::string input = "Canvas/Popups/Guest Auth/Card/Username Input";
    ASSERT_TRUE(PumpUntil([&] {
        Step();
        return !Find(input).GetComponent<InputField>()->GetText().empty();
    }));
    EXPECT_EQ(Find(input).GetComponent<InputField>()->GetText(), "Player");
    // Empty until the callback has run. A missing rating is turned into an empty string, so the
    // wait still ends and the comparison with "RUS" fails plainly.
    std::optional<std::string> country;
    Http().GetRating([&](const HttpResponseResult&, const std::optional<UserRating>& own) {
        country = own ? own->Country : "";
    });
    EXPECT_EQ(Await(country), "RUS");
    const auto flags = CountryPickers::FlagSprites();
    // The default country must also have a flag sprite of that name, or the picker could not show
    // it.
    EXPECT_TRUE(std::ranges::any_of(flags, [](const SpritePtr& flag) { return flag->Name == "RUS"; }));
    // Read before the next scene load, which ends the session.
    const std::string googleUser = Preferences().Session().UserId;

    LoadAuthorization(); // Signs out.
    EXPECT_FALSE(Registry().Auth()->IsAuthorized());
    Press("Canvas/Buttons Google Play/Google");
    ASSERT_TRUE(AwaitMenu());
    EXPECT_EQ(Preferences().Session().UserId, googleUser);
    EXPECT_FALSE(WelcomeOpen());

    LoadAuthorization();
    Press("Canvas/Buttons Google Play/VK");
    ASSERT_TRUE(AwaitMenu());
    EXPECT_EQ(Preferences().CurrentAuthPlatform(), AuthType::vk);
    // The two providers lead to different users, while a repeated click on one provider leads back
    // to its own user.
    EXPECT_NE(Preferences().Session().UserId, googleUser);
    const std::string vkUser = Preferences().Session().UserId;
    LoadAuthorization();
    Press("Canvas/Buttons Google Play/VK");
    ASSERT_TRUE(AwaitMenu());
    EXPECT_EQ(Preferences().Session().UserId, vkUser);
    // One request for each of the two VK clicks, both ending in vkUser.
    EXPECT_EQ(RequestsTo("/api/users/sign_up_vk").size(), 2u);
}

} // namespace
} // namespace qv::test
