#include "platform/native/DeepLinks.h"
#include "platform/native/PushMessaging.h"
#include "platform/native/SocialBridge.h"
#include "platform/native/fake/FakeAdTracking.h"
#include "platform/native/fake/FakeGallery.h"
#include "platform/native/fake/FakeSignIn.h"
#include "platform/native/fake/FakeStartUp.h"
#include "support/Fake.h"
#include "support/Harness.h"
#include "support/Pictures.h"

namespace qv::test {

namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class NativeFakesTest : public Harness {
protected:
    // What has been heard by the end of the next frame. Nothing may come before it.
    std::vector<std::string> NextFrame() {
        // Checked before the step, so an answer given inside the request itself fails here instead
        // of passing for one that came a frame later.
        EXPECT_THAT(heard, IsEmpty());
        Step();
        return std::exchange(heard, {});
    }

    auto Hear() {
        // An absent value is heard as "none", which is how a start-up without an error and a pick
        // without a path show up in the list.
        return [this](const std::optional<std::string>& text) { heard.push_back(text.value_or("none")); };
    }

    auto HearSignIn() {
        return [this](const SignInResult& result) {
            // An account wins over the other two fields, then a cancel; only when both are missing
            // is the error text used.
            heard.push_back(result.Account ? result.Account->Token : result.Cancelled ? "cancel" : result.Error);
        };
    }

    std::vector<std::string> heard;
};

TEST_F(NativeFakesTest, ServicesStartAfterTheirFramesOrFail) {
    // Both services are asked before any step. The failing one answers on the first frame and the
    // other on the third, so the second frame must be silent.
    Fake<FakeGameServices>().StartUp.Frames = 3;
    Fake<FakeMobileServices>().StartUp.FailWith("UnavailableMissing");
    Service<GameServices>().Initialize("production", Hear());
    Service<MobileServices>().CheckAndFixDependencies(Hear());
    EXPECT_THAT(NextFrame(), ElementsAre("UnavailableMissing"));
    EXPECT_THAT(NextFrame(), IsEmpty());
    EXPECT_THAT(NextFrame(), ElementsAre("none"));
    EXPECT_THAT(Fake<FakeGameServices>().Calls, ElementsAre("Initialize production"));
}

TEST_F(NativeFakesTest, OnlyASignInThatPassesLeavesAnAccount) {
    auto& apple = Fake<FakeAppleSignIn>();
    // The passing case stands last because it leaves an account behind, and every round expects to
    // find none before its answer is delivered.
    const std::pair<SignInResult, const char*> cases[] = {{SignInResult::Cancel(), "cancel"},
                                                          {SignInResult::Failed("offline"), "offline"},
                                                          {SignInResult::Passed({"t0k"}), "t0k"}};
    for (const auto& [answer, expected] : cases) {
        apple.SignIn(HearSignIn());
        // No automatic answer is set, so the request stays open for as many frames as it takes
        // until Resolve() is called.
        EXPECT_THAT(NextFrame(), IsEmpty());
        EXPECT_TRUE(apple.Answer.Resolve(answer));
        // Resolve() only accepts the answer. The account appears when the answer is delivered on
        // the next frame.
        EXPECT_FALSE(apple.CurrentAccount());
        EXPECT_THAT(NextFrame(), ElementsAre(expected));
    }
    // No sign-in is waiting any more, so the answer is turned down and the account from the last
    // round stays.
    EXPECT_FALSE(apple.Answer.Resolve({}));
    EXPECT_TRUE(apple.CurrentAccount());
    apple.SignOut();
    EXPECT_FALSE(apple.CurrentAccount());
    EXPECT_THAT(apple.Calls, ElementsAre("SignIn", "SignIn", "SignIn", "SignOut"));
}

TEST_F(NativeFakesTest, ProvidersRefuseASignInUntilTheyAreSetUp) {
    auto& google = Fake<FakeGoogleSignIn>();
    auto& facebook = Fake<FakeFacebookSignIn>();
    // Both would pass at once with this answer, so a refusal in the first round can only come from
    // the missing set-up.
    google.Answer.Automatic = facebook.Answer.Automatic = SignInResult::Passed({"t0k"});
    // Initialize() has not finished when the first sign-in is made in the same frame. The step in
    // that round completes it, so the second round passes, while Google passes because its
    // Configuration is filled in at the end of the first.
    facebook.Initialize([] {});
    for (const char* expected : {"the provider is not set up", "t0k"}) {
        google.SignIn(HearSignIn());
        facebook.SignIn(HearSignIn());
        EXPECT_THAT(NextFrame(), ElementsAre(expected, expected));
        google.Configuration = {"web-client"};
    }
}

TEST_F(NativeFakesTest, VkAnswersInNamedMessages) {
    auto& vk = Fake<FakeVkBridge>();
    // Name and data are joined by a colon, so a message without data ends in one, as
    // "initialized:" does.
    vk.RegisterMessageHandler([&](auto& message, auto& data) { heard.push_back(message + ":" + data); });
    vk.Initialize(12345678);
    EXPECT_THAT(NextFrame(), ElementsAre("initialized:"));

    // An email follows the token after a comma. A cancel has no message name of its own: it is an
    // auth_error with the text "cancelled".
    const std::pair<SignInResult, const char*> cases[] = {
        {SignInResult::Failed("offline"), "auth_error:offline"},
        {SignInResult::Cancel(), "auth_error:cancelled"},
        {SignInResult::Passed({"t0k"}), "auth_pass:t0k"},
        {SignInResult::Passed({.Token = "t0k", .Email = "a@b.test"}), "auth_pass:t0k,a@b.test"},
    };
    for (const auto& [answer, expected] : cases) {
        // Logging out sends no message, or the single expected one below would not be alone.
        vk.LogOut();
        vk.LogIn();
        vk.Answer.Resolve(answer);
        EXPECT_THAT(NextFrame(), ElementsAre(expected));
        // The token is kept without the email, so the last two cases both give "t0k".
        EXPECT_EQ(vk.AccessToken(), answer.Account ? "t0k" : "");
    }
}

TEST_F(NativeFakesTest, BridgeMessagesReachAKeptObjectByMethodName) {
    // Text is appended to, so a message delivered twice would read "post 7post 7" and fail.
    struct Listener : Component {
        std::string Text;
        void OnWallShare(const std::string& text) { Text += text; }
        // The string given here is the name a bridge message has to carry; it is matched at run
        // time, so renaming the method alone does not change it.
        void DeclareMethods(MethodTable& methods) const override { methods.Add("OnWallShare", &Listener::OnWallShare); }
    };
    const Ref<Listener> listener = Spawn<Listener>("Social");
    Find("Social").KeepAcrossScenes();
    SendBridgeMessage("Social", "OnWallShare", "post 7");
    // A message to a name that no object bears is logged and dropped, without holding up the one
    // sent before it.
    SendBridgeMessage("Nobody", "OnWallShare", "lost");
    EXPECT_EQ(listener->Text, "");
    Step();
    EXPECT_EQ(listener->Text, "post 7");
    EXPECT_TRUE(Logs.Contains("No object 'Nobody'"));
}

TEST_F(NativeFakesTest, PushWaitsForItsListenersAndLinksComeNextFrame) {
    auto& push = Service<PushMessaging>();
    // Tokens and messages wait differently: of two tokens only the newer is kept, while messages
    // queue up in order. The late listeners therefore hear "new", "1", "2".
    push.DeliverToken("old");
    push.DeliverToken("new");
    push.DeliverMessage({{{"payload", "1"}}});
    push.DeliverMessage({{{"payload", "2"}}});
    Step(3);
    push.TokenReceived.Subscribe(Hear());
    push.MessageReceived.Subscribe([&](const PushMessage& message) { heard.push_back(message.Data.at("payload")); });
    EXPECT_THAT(NextFrame(), ElementsAre("new", "1", "2"));

    Service<DeepLinks>().Activated.Subscribe(Hear());
    Service<DeepLinks>().Activate("link");
    EXPECT_THAT(NextFrame(), ElementsAre("link"));
}

TEST_F(NativeFakesTest, ConsentIsAskedForOnce) {
    auto& tracking = Fake<FakeAdTracking>();
    std::vector<TrackingConsent> answers;
    // The second tap would deny, but the first answer stands and is given again. Both requests
    // still appear in Calls.
    for (const auto tapped : {TrackingConsent::Authorized, TrackingConsent::Denied}) {
        tracking.Prompt.Automatic = tapped;
        tracking.RequestConsent([&](TrackingConsent consent) { answers.push_back(consent); });
        Step();
    }
    EXPECT_THAT(answers, ElementsAre(TrackingConsent::Authorized, TrackingConsent::Authorized));

    tracking.Identifier.Automatic = {"ad-id", true};
    tracking.RequestAdvertisingId([&](const AdvertisingId& id) { heard.push_back(id.Id); });
    EXPECT_THAT(NextFrame(), ElementsAre("ad-id"));
    EXPECT_THAT(tracking.Calls, ElementsAre("RequestConsent", "RequestConsent", "RequestAdvertisingId"));
}

TEST_F(NativeFakesTest, RemoteValuesCountOnceFetchedAndActivated) {
    auto& config = Fake<FakeRemoteConfig>();
    // Runs one fetch to its end. The first half of the result is how the task ended, the second
    // what LastFetch() reports afterwards; value() throws if the callback has not come within the
    // one frame. An expiration of zero makes any earlier fetch too old to reuse.
    const auto fetch = [&](RemoteAnswer answer, std::chrono::seconds expiration = 0s) {
        std::optional<FetchTaskState> state;
        config.Answer.Automatic = answer;
        config.Fetch(expiration, [&](FetchTaskState ended) { state = ended; });
        Step();
        return std::pair(state.value(), config.LastFetch().Status);
    };
    // Both defaults are true and the fetched values hold only "server", so "scaling" shows that
    // keys missing from a fetch keep their default.
    config.SetDefaults({{"server", true}, {"scaling", true}}, [] {});
    const RemoteValues off{{"server", false}};

    // A cancelled fetch leaves the status pending, and the values in its answer are not taken in.
    EXPECT_EQ(fetch({.Values = off, .Cancelled = true}), std::pair(FetchTaskState::Cancelled, FetchStatus::Pending));
    const DateTime until = Service<Clock>().UtcNow() + 1h;
    EXPECT_EQ(fetch({off, FetchFailure::Throttled, until}), std::pair(FetchTaskState::Faulted, FetchStatus::Failure));
    EXPECT_EQ(config.LastFetch().ThrottledUntil, until);
    // Neither the cancelled nor the throttled fetch left anything to activate, so nothing changes
    // and the default still counts.
    config.Activate([](bool changed) { EXPECT_FALSE(changed); });
    EXPECT_TRUE(config.GetBool("server"));

    EXPECT_EQ(fetch({off}), std::pair(FetchTaskState::Completed, FetchStatus::Success));
    EXPECT_EQ(config.LastFetch().FetchTime, Service<Clock>().UtcNow());
    // Fetched values stay hidden until Activate(): the default true is still read here and the
    // fetched false only after it.
    EXPECT_TRUE(config.GetBool("server"));
    config.Activate([](bool changed) { EXPECT_TRUE(changed); });
    EXPECT_FALSE(config.GetBool("server"));
    EXPECT_TRUE(config.GetBool("scaling"));

    // The last success is only a frame or so old, well within 60 seconds, so no fetch is logged
    // and the count stays at three. With zero expiration the next one is made.
    fetch({}, 60s);
    EXPECT_EQ(config.Calls.size(), 3u);
    fetch({});
    EXPECT_EQ(config.Calls.size(), 4u);
}

TEST_F(NativeFakesTest, GalleryPicksAndSavesOnlyWithPermission) {
    auto& gallery = Fake<FakeGallery>();
    // Pick and save are asked for in one frame and both answers are heard in the next, the pick
    // first. The pick is resolved with a path in both rounds, so "none" in the second comes from
    // the permission.
    const auto pickAndSave = [&](const char* name) {
        gallery.PickImage("Choose", "image/png", Hear());
        gallery.Pick.Resolve("Album/a.png");
        gallery.SaveImage(SolidPng(40, 30), "Album", name,
                          [&](bool saved, auto& path) { heard.push_back(saved ? path : "failed"); });
        return NextFrame();
    };
    EXPECT_THAT(pickAndSave("a.png"), ElementsAre("Album/a.png", "Album/a.png"));
    EXPECT_THAT(gallery.Calls, ElementsAre("PickImage Choose, image/png", "SaveImage Album/a.png"));
    // The second argument caps the longer side: 40 by 30 shrinks to 20 by 15.
    EXPECT_EQ(gallery.LoadImage("Album/a.png", 20)->Height, 15);

    gallery.Permission = GalleryPermission::Denied;
    EXPECT_THAT(pickAndSave("b.png"), ElementsAre("none", "failed"));
    // The refused save left no picture behind.
    EXPECT_FALSE(gallery.LoadImage("Album/b.png", 20));
}

} // namespace

} // namespace qv::test
