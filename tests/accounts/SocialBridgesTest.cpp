/*
 * Answers the client's Facebook logins through a fake SDK, and sends the social listener messages
 * as the native bridge would, then checks callbacks, events and log lines. The first fixture
 * starts the managers through the registry and resolves waiting logins with chosen results. The
 * second creates the listener, subscribes to seven of its events and gathers what they carry in
 * one list, so the order of arrival is checked too. Both also make sure that tokens stay out of
 * the log.
 */
#include "accounts/services/FacebookManager.h"
#include "accounts/services/SocialApiListener.h"
#include "accounts/services/SocialApiManager.h"
#include "platform/native/SocialBridge.h"
#include "platform/native/fake/FakeSignIn.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneManager.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

class SocialBridgesTest : public ClientHarness {
protected:
    // DebugLog is on before Init(), since the tests look for lines logged while the managers
    // start.
    SocialBridgesTest() {
        ChangeSettings({{"DebugLog", true}, {"FacebookNonce", "nonce_for_tests1"}});
        Registry().Init();
        Step(2);
    }

    FacebookManager& Facebook() { return *Registry().GetFacebookManager(); }
    FakeFacebookSignIn& Sdk() { return Fake<FakeFacebookSignIn>(); }

    // What the callback of one login got.
    std::vector<std::string> LogIn(const SignInResult& answer) {
        // The callback refers to this local, so the answer must be delivered before the return;
        // the next LogIn() puts its own callback in place.
        std::vector<std::string> heard;
        Facebook().LogIn([&](bool success, const std::optional<SignInResult>& result) {
            heard.push_back(std::string(success ? "true" : "false") + (result ? " with result" : ""));
        });
        // ADD_FAILURE marks the test as failed but does not leave the function, so the caller
        // still gets a list, which is then empty.
        if (!Sdk().Answer.Resolve(answer))
            ADD_FAILURE() << "no login waits";
        Step();
        return heard;
    }
};

TEST_F(SocialBridgesTest, FacebookStartsOnceAndAnswersLoginsAsSuccessOnlyWithAToken) {
    EXPECT_TRUE(Logs.Contains("Facebook Manager Init"));
    EXPECT_TRUE(Logs.Contains("Facebook Manager OnInitialized. FB.IsLoggedIn: False"));
    EXPECT_TRUE(Facebook().IsInitialized());
    EXPECT_FALSE(Facebook().IsLoggedIn());

    EXPECT_THAT(LogIn(SignInResult::Cancel()), ElementsAre("false with result"));
    EXPECT_TRUE(Logs.Contains("Facebook Manager OnLogIn Failed"));
    EXPECT_THAT(LogIn(SignInResult::Failed("denied")), ElementsAre("false with result"));
    EXPECT_TRUE(Logs.Contains("Facebook Manager OnLogIn result.Error: denied"));
    // A passed answer with an empty token is reported as false, yet the callback still receives
    // the result.
    EXPECT_THAT(LogIn(SignInResult::Passed({.Token = "", .UserId = "5"})), ElementsAre("false with result"));
    EXPECT_THAT(LogIn(SignInResult::Passed({.Token = "secret-fb-token", .UserId = "5"})), ElementsAre("true with result"));
    EXPECT_TRUE(Facebook().IsLoggedIn());
    EXPECT_TRUE(Logs.Contains("Facebook Manager LogIn for ANDROID"));
    EXPECT_FALSE(Sdk().LimitedLogin.has_value());
    EXPECT_EQ(Logs.Count("secret-fb-token"), 0);

    // An answer goes to the latest callback only.
    int first = 0, second = 0;
    Facebook().LogIn([&](bool, const auto&) { ++first; });
    Facebook().LogIn([&](bool, const auto&) { ++second; });
    Sdk().Answer.Resolve(SignInResult::Cancel());
    // Two logins and two answers: the second login replaced the callback before either answer
    // came, so the counts end at 0 and 2, not 1 and 1.
    Sdk().Answer.Resolve(SignInResult::Cancel());
    Step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);

    Facebook().LogOut();
    EXPECT_FALSE(Facebook().IsLoggedIn());
}

TEST_F(SocialBridgesTest, TheIosLoginIsTheLimitedOneWithTheBuildsNonce) {
    // Switches the manager to its iOS branch at run time, so this login path is covered without an
    // iOS build.
    Facebook().RunsOnIOS = true;
    Facebook().LogIn([](bool, const auto&) {});
    EXPECT_TRUE(Logs.Contains("Facebook Manager LogIn for IOS"));
    ASSERT_TRUE(Sdk().LimitedLogin.has_value());
    EXPECT_TRUE(Sdk().LimitedLogin->TrackingEnabled);
    EXPECT_EQ(Sdk().LimitedLogin->Nonce, "nonce_for_tests1");
    // ElementsAre also fixes the order of the permissions.
    EXPECT_THAT(Sdk().Permissions, ElementsAre("public_profile", "user_friends", "email"));
}

TEST_F(SocialBridgesTest, TheSocialApiStartsWithItsManager) {
    EXPECT_TRUE(Logs.Contains("SocialApi Manager Init"));
    SocialApi& api = Registry().SocialApi()->Api();
    // Two calls give the same address: the manager hands out one object and does not make a new
    // one per call.
    EXPECT_EQ(&api, &Registry().SocialApi()->Api());
}

class SocialApiListenerTest : public ClientHarness {
protected:
    SocialApiListenerTest() {
        ChangeSettings({{"DebugLog", true}});
        Registry().Init();
        SocialApiListener::Create();
        Step();
        listener = SocialApiListener::instance;
        for (auto* event : {&listener->onUserPassedAuthorisationEventHandler, &listener->onErrorAuthorisationEventHandler,
                            &listener->onReceivedFullOwnerInfoEventHandler, &listener->friendsListReceived,
                            &listener->onGroupJoinVkgamesEventHandler, &listener->OnWallShared,
                            &listener->onReceivedSendRequestEventHandler})
            event->Subscribe(listener, [this, event](const std::string& text) {
                // Only the friends list gets a prefix of its own; the other six events share
                // "event ", so the text has to tell them apart.
                heard.push_back((event == &listener->friendsListReceived ? "friends " : "event ") + text);
            });
    }

    // An empty optional stands for a message without text, which is not the same as an empty
    // string.
    void Send(const std::string& method, std::optional<std::string> text) {
        SendBridgeMessage(SocialApiListener::ObjectName, method, std::move(text));
        Step();
    }

    SocialApiListener* listener = nullptr;
    std::vector<std::string> heard;
};

TEST_F(SocialApiListenerTest, MessagesBecomeEventsAndErrorsAndMissingTextsAreDropped) {
    Send("OnFriendsListReceived", "error: limit");
    Send("OnFriendsListReceived", "[1,2]");
    Send("OnReceivedFullOwnerInfo", "errors");
    Send("OnReceivedFullOwnerInfo", "{\"id\":1}");
    // The error check depends on the message: a text starting with "error" is dropped for the
    // friends list and the wall share, but a group join passes it on.
    Send("OnGroupJoinVkgames", "error is no error here");
    Send("OnWallShare", "error");
    Send("OnUserPassedAuthorization", "bridge-secret");
    Send("OnReceivedSendRequest", std::nullopt);
    Send("Destroy", "");        // Not one of the listener's messages.
    Send("OnAccessTokenInvalidated", "expired-token");
    // Ten messages leave four entries, in the order they were sent.
    EXPECT_THAT(heard, ElementsAre("friends [1,2]", "event {\"id\":1}", "event error is no error here",
                                   "event bridge-secret"));
    EXPECT_TRUE(Logs.Contains("OnFriendsListReceived error"));
    EXPECT_TRUE(Logs.Contains("OnWallShare error"));
    EXPECT_TRUE(Logs.Contains("onAccessTokenInvalidated"));
    // The authorisation text reaches its event, but the log must not show it.
    EXPECT_EQ(Logs.Count("bridge-secret"), 0);
    EXPECT_EQ(Logs.Count("expired-token"), 0);
    // The "Destroy" message above must not have reached the object's own method of that name.
    EXPECT_NE(GameObject::FindInScene(SocialApiListener::ObjectName), nullptr);
}

TEST_F(SocialApiListenerTest, ASecondListenerInALaterSceneGoesAndTheFirstKeepsListening) {
    Service<SceneManager>().Register("later", [] {
        GameObject::Create(SocialApiListener::ObjectName).AddComponent<SocialApiListener>();
    });
    ASSERT_TRUE(Service<SceneManager>().LoadImmediate("later"));
    Step(2);
    EXPECT_EQ(SocialApiListener::instance.Get(), listener);
    int listeners = 0;
    // Counts over the scene's root objects, so it finds the first listener only if that one
    // outlived the scene change.
    for (const GameObject* root : Service<SceneGraph>().Roots())
        listeners += root->GetComponent<SocialApiListener>() != nullptr;
    EXPECT_EQ(listeners, 1);
    Send("OnGroupJoinFernhold", "joined");
    Send("OnGroupJoinVkgames", "again");
    // The message before "again" reaches none of the subscribed events, so one entry is left.
    EXPECT_THAT(heard, ElementsAre("event again"));
}

} // namespace
} // namespace qv::test
