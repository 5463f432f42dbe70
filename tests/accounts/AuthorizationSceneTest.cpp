/*
 * Drives the authorization scene and the main menu against a scripted back end, from the start of
 * a request to the scene, popup or overlay it leads to. The request tests load a scene, start a
 * sign-up, sign-in or link on the accounts manager, then pump frames until a scene name, a popup
 * or a log line shows that the answer was handled. Waiting has to come before checking, since
 * answers arrive on later frames. Preferences and the server's accounts outlive a scene load
 * within a test, which lets a second sign-up with the same token meet the account the first one
 * made.
 */
#include "accounts/AuthManager.h"
#include "accounts/authorization/AuthScreenAnimator.h"
#include "accounts/authorization/AuthorizationLogic.h"
#include "accounts/authorization/RecoverProfilePopup.h"
#include "core/popups/PopupController.h"
#include "platform/scene/SceneManager.h"
#include "server/ServerHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using server::RecordedRequest;
using server::ScriptedAnswer;
using server::User;

class AuthorizationSceneTest : public ServerHarness {
protected:
    AuthorizationSceneTest() { ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}}); }

    // Returns nothing because ASSERT_TRUE can only stand in a void function. The Step gives the
    // loaded scene a frame before the test touches its objects.
    void LoadAuthorization() {
        ASSERT_TRUE(Service<SceneManager>().LoadImmediate("authorization"));
        Step();
    }

    AuthManager& Auth() { return *Registry().Auth(); }
    std::string Scene() const { return Service<SceneManager>().CurrentName(); }
    bool PopupOpen(PopupType type) { return PopupController::Instance->GetPopup(type)->IsOpen(); }
    GameObject& Block() { return Find("Canvas/Block"); }

    // As a provider handler does: the overlay goes up and the sign-up starts.
    void SignUpApple(const std::string& idToken) {
        // No provider handler runs here, so the overlay is raised by hand. Without this the later
        // checks that it is down would pass even if nothing had lowered it.
        Block().SetActive(true);
        AuthParams params;
        params.AuthType = AuthType::apple;
        params.IdToken = idToken;
        params.UserName = "Ann";
        Auth().SignUp(params);
    }

    // False means the wait gave up, so callers wrap this in ASSERT_TRUE and stop before they check
    // a scene that never came.
    bool AwaitScene(const std::string& name) {
        return PumpUntil([&] { return Scene() == name; });
    }

    // Counts from the last Logs.Clear(), not from this call: a line logged earlier satisfies the
    // wait at once.
    bool AwaitLog(std::string_view line, int count = 1) {
        return PumpUntil([&] { return Logs.Count(line) >= count; });
    }
};

// Seeds an old session for each store, then opens the scene and expects one button set to show and
// the session and platform to be gone.
TEST_F(AuthorizationSceneTest, EachStoreBuildShowsItsOwnButtonsAndTheSceneSignsOut) {
    const std::pair<const char*, const char*> stores[] = {{"googlePlay", "Canvas/Buttons Google Play"},
                                                          {"rustore", "Canvas/Buttons RuStore"}};
    for (const auto& [store, shown] : stores) {
        Restart();
        ChangeSettings({{"CurrentAndroidStore", store}});
        // Stored before the scene loads, so that the empty session found afterwards is the scene's
        // doing and not just the starting state.
        Preferences().SetSession(QSession(R"({"data":{"user_id":"1","jwt":"t"}})"));
        Preferences().SetCurrentAuthPlatform(AuthType::device_id);
        LoadAuthorization();
        // For "googlePlay" the expected states are false, true, false. The iOS set is in the list
        // to show that it stays hidden in both Android builds.
        for (const char* set : {"Canvas/Buttons iOS", "Canvas/Buttons Google Play", "Canvas/Buttons RuStore"})
            EXPECT_EQ(Find(set).ActiveSelf(), std::string_view(set) == shown) << store << " " << set;
        EXPECT_FALSE(Preferences().HasSession()) << store;
        EXPECT_EQ(Preferences().CurrentAuthPlatform(), AuthType::none) << store;
    }
}

// Follows the new-profile flag through three sign-ins: a first Apple sign-up sets it, a repeat
// leaves it alone, and so does a device sign-in.
TEST_F(AuthorizationSceneTest, ANewAppleProfileIsMarkedAndTheMenuLoads) {
    LoadAuthorization();
    SignUpApple("apple-token-1");
    ASSERT_TRUE(AwaitScene("main menu"));
    EXPECT_TRUE(Preferences().NewGuestProfile);
    EXPECT_TRUE(Logs.Contains("AuthorizationLogic. OnPassedAuthorization"));

    // The same account again: 200, not new.
    Preferences().NewGuestProfile = false;
    // Going back to the authorization scene also makes the next wait a real one: "main menu" is
    // not the current name again until this sign-up has loaded it.
    LoadAuthorization();
    SignUpApple("apple-token-1");
    ASSERT_TRUE(AwaitScene("main menu"));
    EXPECT_FALSE(Preferences().NewGuestProfile);

    // A device sign-in that makes a new account is no guest profile of these providers.
    LoadAuthorization();
    AuthParams device;
    device.AuthType = AuthType::device_id;
    Auth().SignIn(device);
    ASSERT_TRUE(AwaitScene("main menu"));
    EXPECT_FALSE(Preferences().NewGuestProfile);
}

TEST_F(AuthorizationSceneTest, AProfilePendingDeletionIsOfferedForRecovery) {
    LoadAuthorization();
    SignUpApple("apple-token-2");
    ASSERT_TRUE(AwaitScene("main menu"));
    // Read now because Cancel clears the session, while the last check of the test still needs the
    // id.
    const std::string userId = Preferences().Session().UserId;
    // Set on the server after the first sign-up, so the same token now finds an existing profile
    // that waits for deletion.
    server->Data().SetUserValue(userId, "delete_status", "1");

    // Cancel signs out and stays.
    LoadAuthorization();
    SignUpApple("apple-token-2");
    ASSERT_TRUE(PumpUntil([&] { return PopupOpen(PopupType::RecoverProfile); }));
    EXPECT_TRUE(Logs.Contains("Delete status: 1"));
    // The overlay must be down while the popup waits for a choice.
    EXPECT_FALSE(Block().ActiveSelf());
    Find("Canvas/Popups/Recover Profile").GetComponent<RecoverProfilePopup>()->Cancel();
    // Thirty frames let the popup close and would also show a late move to the menu.
    Step(30);
    EXPECT_FALSE(PopupOpen(PopupType::RecoverProfile));
    EXPECT_FALSE(Preferences().HasSession());
    EXPECT_FALSE(Auth().IsAuthorized());
    EXPECT_EQ(Scene(), "authorization");

    // Recover undoes the deletion and goes on to the menu.
    SignUpApple("apple-token-2");
    // The popup was seen closed above, so only the new sign-up can end this wait.
    ASSERT_TRUE(PumpUntil([&] { return PopupOpen(PopupType::RecoverProfile); }));
    Press("Canvas/Popups/Recover Profile/Card/Recover");
    ASSERT_TRUE(AwaitScene("main menu"));
    // Checked as soon as the menu is current: the server must have taken back the deletion by
    // then.
    EXPECT_EQ(server->Data().UserValue(userId, "delete_status"), "0");
}

TEST_F(AuthorizationSceneTest, ABannedAccountGetsItsPopupAndEveryFailureLowersTheOverlay) {
    // Both refusals carry status 401 and differ only in the code, so it is code 10 that opens the
    // popup and not the status.
    const struct {
        const char* Name;
        int Code;
        bool Popup;
    } cases[] = {{"banned", 10, true}, {"another refusal", 3, false}};
    for (const auto& c : cases) {
        server->Answer("/api/users/sign_up_apple",
                       {.Status = 401, .Body = WriteJson(Json{{"error", "unauthorized"}, {"code", c.Code}})});
        LoadAuthorization();
        SignUpApple("apple-token-3");
        ASSERT_TRUE(AwaitLog("AuthorizationLogic. OnFailedAuthorization")) << c.Name;
        // Gives a popup time to open. Without these frames the second case could pass simply
        // because it looked too early.
        Step(30);
        EXPECT_EQ(PopupOpen(PopupType::AuthError10), c.Popup) << c.Name;
        EXPECT_FALSE(Block().ActiveSelf()) << c.Name;
        EXPECT_EQ(Scene(), "authorization") << c.Name;
        // AwaitLog would otherwise count the first round's failure line and end the second wait
        // before its answer came.
        Logs.Clear();
    }
}

// The open flags change as soon as a move starts, while the panel objects are checked once the
// move has had time to end.
TEST_F(AuthorizationSceneTest, APanelMoveIsRefusedWhileAnotherPlays) {
    LoadAuthorization();
    auto& animator = *Find("Canvas/Panels").GetComponent<AuthScreenAnimator>();
    EXPECT_TRUE(animator.RegistrationIsOpen());
    animator.ShowLogin();
    EXPECT_TRUE(animator.LoginIsOpen());
    animator.ShowRecover(); // Ignored: the login move plays.
    EXPECT_TRUE(animator.LoginIsOpen());
    EXPECT_FALSE(animator.RecoverIsOpen());
    Advance(0.9); // 20 frames of 0.04 s and a little more.
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_TRUE(Find("Canvas/Panels/Login").ActiveSelf());
    EXPECT_FALSE(Find("Canvas/Panels/Registration").ActiveSelf());
    EXPECT_NEAR(Find("Canvas/Panels/Login").GetRectTransform()->AnchoredPosition.x, 0, 0.01);

    animator.ShowLogin(); // Open already: nothing plays.
    EXPECT_FALSE(animator.IsPlaying());
    // The flag drops at once here too. The panel object is looked at half a second later, when the
    // closing move is over.
    animator.HideLoginPlay();
    EXPECT_FALSE(animator.LoginIsOpen());
    Advance(0.5);
    EXPECT_FALSE(Find("Canvas/Panels/Login").ActiveSelf());
}

// No screen signs in by e-mail: the panels' buttons that would send their fields are not there to press.
TEST_F(AuthorizationSceneTest, TheEmailPanelsShowNoButtonThatCouldDoNothing) {
    LoadAuthorization();
    const std::pair<const char*, const char*> panels[] = {
        {"Registration", "Sign Up"}, {"Login", "Sign In"}, {"Recover", "Send"}};
    for (const auto& [panel, button] : panels) {
        Press(std::string("Canvas/Tabs/") + panel);
        // Lets the panel's move finish, because a move asked for while another plays is ignored
        // and the next tab would not open.
        Advance(0.9);
        const GameObject& shown = Find(std::string("Canvas/Panels/") + panel);
        EXPECT_TRUE(shown.ActiveInHierarchy()) << panel;
        // The button has to exist but be hidden. As its panel is active in the hierarchy, the
        // button's inactive state cannot come from the panel.
        ASSERT_TRUE(shown.Find(button)) << panel;
        EXPECT_FALSE(shown.Find(button)->ActiveInHierarchy()) << panel;
    }
}

TEST_F(AuthorizationSceneTest, TheMenuLowersItsOverlayWhenAnAccountLinkEnds) {
    const User user = server->Data().CreateUser("Ann");
    QSession session;
    session.UserId = user.Id;
    session.AccessToken = server->TokenFor(user.Id);
    // The session and rating go in before the menu loads, since the session guard checks the
    // session once the scene is up.
    Preferences().SetSession(session);
    Preferences().SetUserRating(UserRating(R"({"id":"1","username":"Ann"})"));
    ASSERT_TRUE(Service<SceneManager>().LoadImmediate("main menu"));
    // Waiting for this answer first keeps it apart from the answers to the links below.
    ASSERT_TRUE(AwaitLog("MenuAuthListener. OnPassedAuthorization")); // The session guard's check.

    const std::pair<const char*, bool> links[] = {{"fb-token-1", true}, {"fb-token-1", false}};
    for (const auto& [token, success] : links) {
        // The second link goes without a valid session and is refused.
        if (!success) {
            session.AccessToken = "not a token";
            Preferences().SetSession(session);
        }
        Find("Canvas/Block Screen").SetActive(true);
        AuthParams params;
        params.AuthType = AuthType::fb;
        params.SocialId = "fb-1";
        params.AccessToken = token;
        Auth().Append(params);
        // The two rounds wait for different lines, "True" and then "False", so the first round's
        // line cannot end the second wait and the log needs no clearing.
        const std::string line = std::string("MenuAuthListener. OnAppendResult ") + (success ? "True" : "False");
        ASSERT_TRUE(AwaitLog(line)) << line;
        EXPECT_FALSE(Find("Canvas/Block Screen").ActiveSelf()) << line;
    }
}

} // namespace
} // namespace qv::test
