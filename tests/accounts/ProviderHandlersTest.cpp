/*
 * Follows the Apple, Google, Facebook and VK handlers from the call that starts a log-in to the
 * request the back end receives and the moment the overlay goes. A fake SDK holds the log-in until
 * the test resolves its answer; the handler then passes the credential to the accounts manager as
 * a sign-up or a link. VK differs in that its answers arrive as named messages through static
 * events. The handlers share one overlay object, but each has its own timing for lowering it.
 * Tokens have to appear in the request bodies and must stay out of the log.
 */
#include "accounts/AuthManager.h"
#include "accounts/handlers/HandleApple.h"
#include "accounts/handlers/HandleFacebook.h"
#include "accounts/handlers/HandleGoogle.h"
#include "accounts/handlers/HandleVKontakte.h"
#include "accounts/handlers/NicknameRule.h"
#include "accounts/handlers/VkMessageHandler.h"
#include "accounts/services/FacebookManager.h"
#include "platform/native/fake/FakeSignIn.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "server/ServerHarness.h"
#include "support/Fake.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using server::ScriptedAnswer;

class ProviderHandlersTest : public ServerHarness {
protected:
    ProviderHandlersTest() {
        ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}});
        Registry().Auth();
        Step(2); // The registry's managers are up and the Facebook SDK has started.
        block = &GameObject::Create("Block");
        block->SetActive(false);
    }

    // Block is set before the Step so that the handler has it in its first frame. Handlers added
    // in one test share the same overlay.
    template <class Handler>
    Handler& AddHandler() {
        auto& handler = Spawn<Handler>(typeid(Handler).name());
        handler.Block = *block;
        Step();
        return handler;
    }

    AuthManager& Auth() { return *Registry().Auth(); }

    // Waits for the request to reach the back end and its answer to be handled.
    bool AwaitRequest(std::string_view path, std::size_t count = 1) {
        // Both conditions are needed: the request may have arrived while its answer is still being
        // handled. The count covers the whole test, so a second request to the same path is
        // awaited with 2.
        return PumpUntil([&] {
            Step();
            return RequestsTo(path).size() >= count && !Auth().IsBusy();
        });
    }

    // Links need a signed-in profile. Waiting for the authorization also means that this sign-in's
    // answer has come before a test goes on.
    void SignInByDevice() {
        AuthParams device;
        device.AuthType = AuthType::device_id;
        Auth().SignIn(device);
        ASSERT_TRUE(PumpUntil([&] { return Auth().IsAuthorized(); }));
    }

    // The log of the whole test, for secrets.
    std::string AllLogs() const {
        std::string all;
        for (const std::string& line : Logs.Lines())
            all += line + "\n";
        return all;
    }

    GameObject* block = nullptr;
};

TEST(NicknameRuleTest, KeepsTheFirstWordsLettersCutToElevenWithOneCapital) {
    // " Bob" gives nothing because the first word ends at the leading space. "Анна-Мария Smith" is
    // cut at the space and loses its hyphen. Its nine Cyrillic letters stay whole, though they
    // take 18 bytes in UTF-8, so the limit of eleven counts letters; the fifteen Latin letters are
    // cut to eleven.
    const std::pair<const char*, const char*> cases[] = {
        {" Bob", ""},
        {"Анна-Мария Smith", "Аннамария"},
        {"JOHN_DOE99", "Johndoe"},
        {"abcdefghijklmno", "Abcdefghijk"},
        {"12345", ""},
        {"ёжик", "Жик"}, // ё lies outside а–я.
        {"ნინო", "ნინო"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(HandleApple::ValidateNickname(name), expected) << name;
    // Without the first-word step the rest of the name stays.
    EXPECT_EQ(NicknameRule::Apply("mary ann"), "Maryann");
    // A Georgian name passes again unchanged, the first letter included.
    for (const char* name : {"ნინო", "ანა smith", "Бэлла", "ZOE"})
        EXPECT_EQ(NicknameRule::Apply(NicknameRule::Apply(name)), NicknameRule::Apply(name)) << name;
}

// An empty display name becomes "Guest" in the request, a failed log-in lowers the overlay without
// sending anything, and a credential state leads to log lines only.
TEST_F(ProviderHandlersTest, AppleSignsUpWithTheNameAfterTheRuleAndGuestForNoName) {
    auto& apple = AddHandler<HandleApple>();
    auto& sdk = Fake<FakeAppleSignIn>();
    apple.LogIn();
    EXPECT_TRUE(block->ActiveSelf());
    ASSERT_TRUE(sdk.Answer.Resolve(SignInResult::Passed({.Token = "apple-id-token-1", .DisplayName = ""})));
    ASSERT_TRUE(AwaitRequest("/api/users/sign_up_apple"));
    const std::string body = RequestsTo("/api/users/sign_up_apple").at(0).Body;
    EXPECT_THAT(body, testing::HasSubstr("username=Guest"));
    EXPECT_THAT(body, testing::HasSubstr("id_token=apple-id-token-1"));
    EXPECT_TRUE(Logs.Contains("Sign in with Apple login has completed."));
    EXPECT_TRUE(Auth().IsAuthorized());

    block->SetActive(false);
    apple.LogIn();
    ASSERT_TRUE(sdk.Answer.Resolve(SignInResult::Failed("no account")));
    Step(2);
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_TRUE(Logs.Contains("A Sign in with Apple error has occured! no account"));
    // Still the one request of the first log-in: the failure sent none.
    EXPECT_EQ(RequestsTo("/api/users/sign_up_apple").size(), 1u);

    // The credential state is only logged.
    apple.OnCredentialState({.State = AppleSignIn::CredentialState::Revoked, .Error = "expired"});
    EXPECT_TRUE(Logs.Contains("User credential state is: Revoked"));
    EXPECT_TRUE(Logs.Contains("Errors occurred: expired"));
    EXPECT_FALSE(block->ActiveSelf());
    // The token was sent in the request body above, so this search would find it if any step had
    // logged it.
    EXPECT_EQ(AllLogs().find("apple-id-token-1"), std::string::npos);
}

TEST_F(ProviderHandlersTest, GoogleSignsUpThenInAndHidesTheOverlayAFrameAfterACancel) {
    auto& google = AddHandler<HandleGoogle>();
    auto& sdk = Fake<FakeGoogleSignIn>();
    // The handler configures the SDK in its first frame, before any log-in is asked for.
    ASSERT_TRUE(sdk.Configuration.has_value());
    EXPECT_FALSE(sdk.Configuration->WebClientId.empty());

    google.Auth();
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_TRUE(sdk.Configuration->RequestEmail);
    EXPECT_TRUE(sdk.Configuration->RequestIdToken);
    EXPECT_FALSE(sdk.Configuration->UseGameSignIn);
    ASSERT_TRUE(sdk.Answer.Resolve(SignInResult::Passed({.Token = "google-subject-7", .DisplayName = "Nino K"})));
    std::optional<int> status;
    // Subscribed before the next frame is stepped, so the answer to the sign-up cannot be missed.
    Auth().PassedAuthorization.Subscribe([&](const HttpResponseResult& result) { status = result.StatusCode; });
    ASSERT_TRUE(AwaitRequest("/api/users/sign_up_google"));
    EXPECT_EQ(status, 201);
    // The name is sent whole and percent-encoded. Unlike Apple's, it is not cut at the first word.
    EXPECT_THAT(RequestsTo("/api/users/sign_up_google").at(0).Body, testing::HasSubstr("username=Nino%20K"));

    google.Auth();
    ASSERT_TRUE(sdk.Answer.Resolve(SignInResult::Passed({.Token = "google-subject-7", .DisplayName = "Nino K"})));
    ASSERT_TRUE(AwaitRequest("/api/users/sign_up_google", 2));
    // The same subject again finds the account made before: 200 where the first sign-up gave 201.
    EXPECT_EQ(status, 200);

    for (const SignInResult& refusal : {SignInResult::Cancel(), SignInResult::Failed("offline")}) {
        google.Auth();
        ASSERT_TRUE(sdk.Answer.Resolve(refusal));
        Step(); // The answer comes.
        EXPECT_TRUE(block->ActiveSelf());
        Step(); // A frame later the overlay goes.
        EXPECT_FALSE(block->ActiveSelf());
    }
    // Ten more frames would bring out a request sent late by either refusal; the count must stay
    // at the two sign-ups.
    Step(10);
    EXPECT_EQ(RequestsTo("/api/users/sign_up_google").size(), 2u);
    EXPECT_EQ(AllLogs().find("google-subject-7"), std::string::npos);
}

// The first half links an account to the signed-in profile. The second lets a credential arrive
// while the manager is busy, when waiting for an answer would leave the overlay up for good.
TEST_F(ProviderHandlersTest, GoogleLinksToTheSignedInProfileAndARequestTheBusyManagerWouldDropFreesTheScreen) {
    SignInByDevice();
    auto& google = AddHandler<HandleGoogle>();
    auto& sdk = Fake<FakeGoogleSignIn>();
    std::optional<bool> linked;
    Auth().AppendResult.Subscribe([&](const HttpResponseResult& result) { linked = result.Success; });
    google.Append();
    ASSERT_TRUE(sdk.Answer.Resolve(SignInResult::Passed({.Token = "google-subject-9"})));
    ASSERT_TRUE(AwaitRequest("/api/users/append_google"));
    EXPECT_EQ(linked, true);

    // A device sign-in is under way when the credential comes: the handler sends nothing and frees the screen.
    server->Answer("/api/users/sign_in_silent", {.Do = ScriptedAnswer::Action::Stall});
    AuthParams device;
    device.AuthType = AuthType::device_id;
    Auth().SignIn(device);
    // The stalled answer keeps the manager busy for the rest of the test, so the credential is
    // sure to arrive during another request.
    ASSERT_TRUE(Auth().IsBusy());
    google.Auth();
    ASSERT_TRUE(sdk.Answer.Resolve(SignInResult::Passed({.Token = "google-subject-10"})));
    Step(3);
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_TRUE(RequestsTo("/api/users/sign_up_google").empty());
}

// The base constructor has run by the time the handler is spawned, so the overlay and the managers
// it relies on exist. The button gets an object of its own, which lets its state and alpha be
// checked apart from the overlay.
class FacebookHandlerTest : public ProviderHandlersTest {
protected:
    FacebookHandlerTest() : facebook(AddHandler<HandleFacebook>()) {
        GameObject& button = GameObject::Create("Facebook Button");
        facebook.ButtonFbLogIn = button.AddComponent<CanvasGroup>();
    }

    CanvasGroup& Button() { return *facebook.ButtonFbLogIn; }
    // Looked up on each call and not stored, because a test may install a new fake in place of the
    // first.
    FakeFacebookSignIn& Sdk() { return Fake<FakeFacebookSignIn>(); }

    HandleFacebook& facebook;
};

TEST_F(FacebookHandlerTest, AppendWithoutTheSdkDoesNothing) {
    // The fake that was started with the managers is replaced by a fresh one nobody has
    // initialized, so the manager reports that it is not ready.
    Engine::Current().Install<FacebookSignIn>(std::make_unique<FakeFacebookSignIn>());
    ASSERT_FALSE(Registry().GetFacebookManager()->IsInitialized());
    facebook.Append();
    Step(3);
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_TRUE(Sdk().Calls.empty());
}

TEST_F(FacebookHandlerTest, ACancelledLogInBringsTheButtonBackAfterASecondAndSendsNothing) {
    // Starts from the faded-out state, so that the return of the button is visible in both its
    // active flag and its alpha.
    Button().SetAlpha(0);
    Button().GetGameObject().SetActive(false);
    facebook.LogIn();
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_THAT(Sdk().Permissions, testing::ElementsAre("public_profile", "user_friends", "email"));
    EXPECT_FALSE(Sdk().LimitedLogin.has_value());
    ASSERT_TRUE(Sdk().Answer.Resolve(SignInResult::Cancel()));
    Step();
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_TRUE(Button().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Logs.Contains("Facebook Manager OnLogIn Failed"));
    // The button's object is active at once, but its alpha waits a second and then rises. At 0.95
    // s it is still 0, at 1.10 s about half, and at 1.30 s full, which fits a fade of 0.2 s. The
    // wide tolerance at the midpoint allows for the length of a frame.
    Advance(0.95);
    EXPECT_FLOAT_EQ(Button().Alpha(), 0);
    Advance(0.15);
    EXPECT_NEAR(Button().Alpha(), 0.5f, 0.15f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(Button().Alpha(), 1);
    EXPECT_TRUE(RequestsTo("/api/users/sign_up_fb").empty());
}

// An SDK error is logged with its text and sends nothing on. A sign-in that passes sends the user
// id and the token, and only the id may be logged.
TEST_F(FacebookHandlerTest, AnErrorOfTheLogInIsLoggedAndASignInSendsTheUserIdAndToken) {
    facebook.LogIn();
    ASSERT_TRUE(Sdk().Answer.Resolve(SignInResult::Failed("network down")));
    Step();
    EXPECT_TRUE(Logs.Contains("Facebook Manager OnLogIn result.Error: network down"));
    EXPECT_FALSE(block->ActiveSelf());

    facebook.LogIn();
    ASSERT_TRUE(Sdk().Answer.Resolve(SignInResult::Passed({.Token = "fb-access-token-3", .UserId = "10042"})));
    Step();
    EXPECT_FALSE(block->ActiveSelf()); // The authorization scene has its own overlay while the request runs.
    ASSERT_TRUE(AwaitRequest("/api/users/sign_up_fb"));
    const std::string body = RequestsTo("/api/users/sign_up_fb").at(0).Body;
    EXPECT_THAT(body, testing::HasSubstr("fb_id=10042"));
    EXPECT_THAT(body, testing::HasSubstr("access_token=fb-access-token-3"));
    EXPECT_TRUE(Auth().IsAuthorized());
    EXPECT_TRUE(Logs.Contains("Facebook Manager OnLogIn; Auth Complete! 10042"));
    EXPECT_EQ(AllLogs().find("fb-access-token-3"), std::string::npos);
}

TEST_F(FacebookHandlerTest, ALinkKeepsTheOverlayFiveSecondsAfterSuccessSevenWithoutAnswerAndNoneAfterARefusal) {
    SignInByDevice();
    // The SDK already holds an account, so the link gets its credential without a log-in answer to
    // resolve.
    Sdk().Account = SignInAccount{.Token = "fb-link-token", .UserId = "777"};
    facebook.Append();
    EXPECT_TRUE(block->ActiveSelf());
    ASSERT_TRUE(AwaitRequest("/api/users/append_fb"));
    EXPECT_TRUE(Logs.Contains("HandleFacebook OnAppendResult Success: True"));
    // Measured from the handled answer: after 4.5 s the overlay is still up, after 5.5 s it is
    // gone.
    Advance(4.5);
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_FALSE(Button().GetGameObject().ActiveSelf()); // Faded out while the link ran.
    Advance(1);
    EXPECT_FALSE(block->ActiveSelf());

    // A second link that gets no answer: the first one's release, due 7 s after it began, is not this one's.
    server->Answer("/api/users/append_fb", {.Do = ScriptedAnswer::Action::Stall});
    // Begins at least 5.5 s after the first link, whose seven-second release would therefore fall
    // within the first 1.5 s of this one. The overlay still being up at 6.8 s shows that the old
    // release did not touch it; at 7.2 s this link's own has run.
    facebook.Append();
    Advance(6.8);
    EXPECT_TRUE(block->ActiveSelf());
    Advance(0.4);
    EXPECT_FALSE(block->ActiveSelf());
}

TEST_F(FacebookHandlerTest, ARefusedLinkBringsTheButtonBackAtOnce) {
    SignInByDevice();
    // Scripted before the link starts, so that the first request already meets the refusal.
    server->Answer("/api/users/append_fb",
                   {.Status = 409, .Body = R"({"error":"already_linked","code":0,"reason":"","event":""})"});
    Sdk().Account = SignInAccount{.Token = "fb-link-token", .UserId = "777"};
    facebook.Append();
    ASSERT_TRUE(AwaitRequest("/api/users/append_fb"));
    EXPECT_TRUE(Logs.Contains("HandleFacebook OnAppendResult Success: False"));
    // A refusal skips the five seconds that follow a success.
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_TRUE(Button().GetGameObject().ActiveSelf());
    // As after a cancelled log-in, the object is back at once and the alpha is full after a
    // second's wait and the fade.
    Advance(1.3);
    EXPECT_FLOAT_EQ(Button().Alpha(), 1);
}

TEST(VkAnswerTest, TheTokenComesBeforeTheCommaAndTheAddressAfterIt) {
    // The answer is split at its first comma. Without one, the whole text is the token and the
    // address is empty; a second comma ends the address, so "extra" is dropped.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"tok,me@x.ru", "tok", "me@x.ru"},
        {"tok", "tok", ""},
        {"tok,", "tok", ""},
        {"tok,me@x.ru,extra", "tok", "me@x.ru"},
    };
    for (const auto& [answer, token, email] : cases) {
        const auto [gotToken, gotEmail] = HandleVKontakte::SplitAnswer(answer);
        EXPECT_EQ(gotToken, token) << answer;
        EXPECT_EQ(gotEmail, email) << answer;
    }
}

// Sends messages straight to the router and records which event each one raises and with what
// text.
TEST_F(ProviderHandlersTest, TheVkRouterRaisesTheEventOfEachMessage) {
    struct Listener : Component {};
    auto& listener = Spawn<Listener>();
    std::vector<std::string> heard;
    VkMessageHandler::onUserPassedInitializationEventHandler.Subscribe(&listener, [&] { heard.push_back("init"); });
    VkMessageHandler::onUserPassedAuthorisationEventHandler.Subscribe(
        &listener, [&](const std::string& data) { heard.push_back("pass " + data); });
    VkMessageHandler::onErrorAuthorisationEventHandler.Subscribe(
        &listener, [&](const std::string& data) { heard.push_back("error " + data); });
    VkMessageHandler::onReceivedOwnerInfoEventHandler.Subscribe(
        &listener, [&](const std::string& data) { heard.push_back("owner " + data); });
    const std::pair<const char*, const char*> messages[] = {
        {"initialized", "ignored"}, {"auth_pass", "tok,a@b"},     {"auth_error", "error: denied"},
        {"auth_error", ""},         {"get_owner_info", "error 5"}, {"get_owner_info", "Errors are fine"},
        {"unknown", "x"},
    };
    for (const auto& [message, data] : messages)
        VkMessageHandler::RouteMessage(message, data);
    // Seven messages raise five events. The unknown name and the owner info "error 5" raise none,
    // while "Errors are fine" is passed on, so an answer is not taken for an error just because it
    // resembles the word. An empty auth_error is still reported.
    EXPECT_THAT(heard, testing::ElementsAre("init", "pass tok,a@b", "error error: denied", "error ",
                                            "owner Errors are fine"));
    // The events are static and the lambdas refer to the local list, so the component they are
    // bound to is destroyed before the test's locals go.
    listener.GetGameObject().DestroyImmediate();
}

TEST_F(ProviderHandlersTest, VkSignsUpThroughTheBridgesMessagesAndAnErrorFreesTheScreen) {
    auto& bridge = Fake<FakeVkBridge>();
    // The handler registered itself once the first scene loaded; here there is none, so it is done by hand.
    VkMessageHandler::Initialize();
    auto& vk = AddHandler<HandleVKontakte>();
    // The bridge has been initialized by the time the handler has had its first frame. Only the
    // start of the recorded call is compared.
    EXPECT_THAT(bridge.Calls, testing::Contains(testing::StartsWith("Initialize 5")));

    vk.Auth();
    EXPECT_TRUE(block->ActiveSelf());
    // Auth logs out a former user as well as asking for a log-in. The matcher does not check the
    // order of the two calls.
    EXPECT_THAT(bridge.Calls, testing::IsSupersetOf({"LogOut", "LogIn"}));
    // Stands for the native side's message: the router raises the event, and the handler splits
    // the text into token and address.
    bridge.Send("auth_pass", "vk-token-5,me@x.ru");
    ASSERT_TRUE(AwaitRequest("/api/users/sign_up_vk"));
    const std::string body = RequestsTo("/api/users/sign_up_vk").at(0).Body;
    EXPECT_THAT(body, testing::HasSubstr("access_token=vk-token-5"));
    // The address is percent-encoded in the form body, so "@" arrives as "%40".
    EXPECT_THAT(body, testing::HasSubstr("email=me%40x.ru"));
    EXPECT_TRUE(Auth().IsAuthorized());
    EXPECT_TRUE(Logs.Contains("ANDROID onMessage message: auth_pass"));

    block->SetActive(false);
    vk.Auth();
    EXPECT_TRUE(block->ActiveSelf());
    bridge.Send("auth_error", "denied");
    // The error only has to bring the overlay down and leave a log line. The count below stays at
    // 1, as no second sign-up is sent.
    Step(2);
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_TRUE(Logs.Contains("HandleVKontakte. VKListener_OnErrorAuthorisationEventHandler response: denied"));
    EXPECT_EQ(RequestsTo("/api/users/sign_up_vk").size(), 1u);
    EXPECT_EQ(AllLogs().find("vk-token-5"), std::string::npos);
    // The message's name is logged, but neither the token nor the address it carried may be.
    EXPECT_EQ(AllLogs().find("me@x.ru"), std::string::npos);
}

TEST_F(ProviderHandlersTest, VkLinksWithTheTokenOfAUserStillLoggedIn) {
    SignInByDevice();
    VkMessageHandler::Initialize();
    auto& bridge = Fake<FakeVkBridge>();
    // The log-out has no effect on this fake, so the handler still finds a logged-in user and
    // takes the token from that account.
    bridge.IgnoresLogOut = true;
    bridge.Account = SignInAccount{.Token = "vk-kept-token"};
    auto& vk = AddHandler<HandleVKontakte>();
    vk.Append();
    EXPECT_TRUE(Logs.Contains("HandleVKontakte. StartAuth. Is Logged In: True"));
    // No message is sent to the bridge in this test: the kept token alone is enough for the link,
    // and no new log-in is asked for.
    ASSERT_TRUE(AwaitRequest("/api/users/append_vk"));
    EXPECT_THAT(RequestsTo("/api/users/append_vk").at(0).Body, testing::HasSubstr("access_token=vk-kept-token"));
    EXPECT_THAT(bridge.Calls, testing::Not(testing::Contains("LogIn")));
}

} // namespace
} // namespace qv::test
