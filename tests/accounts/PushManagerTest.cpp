/*
 * Checks how push messages and lobby notifications share one queue, and when the device's push
 * token is uploaded. The queue tests feed PushManager by hand, through the lobby's event and the
 * messaging service, and read entries back by type. The token tests run against a local back end
 * and compare the client's log of sends with the requests recorded there. Services have to be up
 * before notifications are heard, and a user has to be signed in before a token goes out.
 */
#include "accounts/AuthManager.h"
#include "accounts/services/PushManager.h"
#include "backend/socket/LobbyChannel.h"
#include "backend/socket/RealtimeChannels.h"
#include "platform/native/PushMessaging.h"
#include "platform/native/fake/FakeStartUp.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "server/ServerHarness.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"

#include <gmock/gmock.h>

#include <chrono>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// Leaves SenderUsername unset. Only a copy built by Payload carries "Ann", which lets a test tell
// the two sources apart.
NotificationData Notification(const std::string& type, int ref, bool opened = false) {
    NotificationData data;
    data.Type = type;
    data.Ref = ref;
    data.NotificationOpened = opened;
    return data;
}

// Without a ref the key is left out altogether instead of being written as null, so the manager
// has nothing to recognise a duplicate by.
std::string Payload(const std::string& type, std::optional<int> ref) {
    Json payload{{"type", type}, {"sender_username", "Ann"}};
    if (ref)
        payload["ref"] = *ref;
    return WriteJson(payload);
}

class PushQueueTest : public ClientHarness {
protected:
    // Subscribes first and then lets half a second pass for the start-up. Events collects the type
    // of each notification announced, in order.
    void StartServices() {
        Push().OnNotificationReceived.Subscribe([this](const std::string& type) { Events.push_back(type); });
        Advance(0.5);
    }

    PushManager& Push() { return *Registry().Push(); }

    // Raises the lobby's event directly, so the queue is tested without a socket.
    static void FromLobby(const NotificationData& data) { LobbyChannel::Lists().OnValuableGiftReceived.Raise(data); }

    // The payload is JSON text inside the message's data, under the key "payload". The opened flag
    // travels beside it, not in the JSON.
    void FromPush(const std::string& payload, bool opened) {
        Service<PushMessaging>().DeliverMessage({{{"payload", payload}}, opened});
        Step(2);
    }

    std::vector<std::string> Events;
};

TEST_F(PushQueueTest, AnOpenedPushTakesTheLobbyCopysPlaceAndALaterCopyIsDropped) {
    StartServices();
    FromLobby(Notification("invite_to_free_game", 3));
    FromLobby(Notification("valuable_gift", 7));
    // Ref 7 is already queued from the lobby. The opened push replaces that entry without a second
    // event, so three deliveries make two events.
    FromPush(Payload("valuable_gift", 7), true);
    EXPECT_THAT(Events, ElementsAre("invite_to_free_game", "valuable_gift")) << "one event for ref 7";
    const auto gift = Push().GetNotification("valuable_gift");
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->NotificationOpened) << "the opened copy";
    EXPECT_EQ(gift->SenderUsername, "Ann");
    // GetNotification removes what it returns, so a second call finds a leftover duplicate if
    // there is one. CheckNotification only looks.
    EXPECT_FALSE(Push().GetNotification("valuable_gift")) << "one entry only";
    EXPECT_TRUE(Push().CheckNotification("invite_to_free_game")) << "the other stays where it was";

    // The same pair in the opposite order: the unopened lobby copy of ref 9 must not overwrite the
    // opened one.
    FromPush(Payload("friend_invite_reward", 9), true);
    FromLobby(Notification("friend_invite_reward", 9));
    EXPECT_TRUE(Push().GetNotification("friend_invite_reward")->NotificationOpened) << "opened first stays";
    // Ref 9 was taken out by the call above, yet it is still refused. Refs are remembered beyond
    // their time in the queue, so three deliveries give one event.
    FromLobby(Notification("friend_invite_reward", 9));
    EXPECT_FALSE(Push().CheckNotification("friend_invite_reward")) << "a ref already taken is not queued again";
    EXPECT_EQ(std::ranges::count(Events, "friend_invite_reward"), 1);
}

TEST_F(PushQueueTest, TheQueueHandsOutByTypeOldestFirst) {
    StartServices();
    EXPECT_FALSE(Push().CheckNotification("valuable_gift"));
    for (int ref : {21, 22, 23})
        FromLobby(Notification("valuable_gift", ref));
    FromPush(Payload("friend_invite_accepted", std::nullopt), false);
    FromPush(Payload("friend_invite_accepted", std::nullopt), false);
    EXPECT_EQ(Push().CheckNotification("valuable_gift")->Ref, 21) << "a check takes nothing";
    // Taking returns 21, 22, 23 in the order of arrival, and the entries of the other type in the
    // same queue do not disturb it.
    for (int ref : {21, 22, 23})
        EXPECT_EQ(Push().GetNotification("valuable_gift")->Ref, ref);
    EXPECT_FALSE(Push().GetNotification("valuable_gift"));
    EXPECT_TRUE(Push().GetNotification("friend_invite_accepted"));
    EXPECT_FALSE(Push().GetNotification("friend_invite_accepted")) << "two without a ref: only the first";
}

TEST_F(PushQueueTest, NothingIsQueuedBeforeTheServicesOrFromABrokenPayload) {
    // Without an automatic result the start-up stays pending until the test resolves it, which
    // gives a stretch of time before the services are up.
    Fake<FakeGameServices>().StartUp.Automatic.reset();
    StartServices();
    FromLobby(Notification("valuable_gift", 1));
    EXPECT_FALSE(Push().CheckNotification("valuable_gift")) << "the lobby is heard once the services are up";
    // Resolving with no error text means success. The notification with ref 1 came too early and
    // is not delivered afterwards, as the empty Events below shows.
    Fake<FakeGameServices>().StartUp.Resolve(std::nullopt);
    Advance(0.2);

    // One byte over the limit: the logged 65537 puts MaxPayloadBytes at 65536. The size is
    // reported in a line of its own, apart from the one for text that is not JSON.
    FromPush(std::string(PushManager::MaxPayloadBytes + 1, ' '), true);
    FromPush("{not json", true);
    FromPush("", true);
    // The content is valid but stands under another key, so nothing is queued.
    Service<PushMessaging>().DeliverMessage({{{"other", Payload("valuable_gift", 2)}}, true});
    Step(2);
    EXPECT_THAT(Events, IsEmpty());
    EXPECT_TRUE(Logs.Contains("PushManager: a push payload of 65537 bytes is dropped"));
    EXPECT_TRUE(Logs.Contains("PushManager: a push payload that is no JSON object is dropped"));

    // After the bad messages a good one still gets through, and ref 3 is the only event of the
    // test.
    FromLobby(Notification("valuable_gift", 3));
    EXPECT_THAT(Events, ElementsAre("valuable_gift"));
}

// The token reaches the back end over loopback once the user is signed in.
class PushTokenTest : public ServerHarness {
protected:
    static constexpr const char* Path = "/api/notifications/add_fcm";

    PushTokenTest() { ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}}); }

    // Counts requests that reached the back end. Sent() counts the client's log lines instead, so
    // a wrong total shows on which side it arose.
    int Uploads() {
        int count = 0;
        for (const server::RecordedRequest& request : server->Requests())
            count += request.Path == Path;
        return count;
    }

    // Asking the registry for the manager is enough here. The returned value is not needed.
    void Start() {
        Registry().Push();
        Advance(0.5);
    }

    // Until the sign-in's event has reached every listener subscribed before this one.
    void SignIn() {
        AuthManager& auth = *Registry().Auth();
        bool passed = false;
        const SubscriptionId id = auth.PassedAuthorization.Subscribe([&](const HttpResponseResult&) { passed = true; });
        AuthParams device;
        device.AuthType = AuthType::device_id;
        auth.SignIn(device);
        const bool done = PumpUntil([&] { return passed; });
        // The handler refers to the local flag, so it is removed before ASSERT_TRUE can return
        // from the function. A later sign-in would otherwise write to a variable that is gone.
        auth.PassedAuthorization.Unsubscribe(id);
        ASSERT_TRUE(done);
    }

    void Token(const std::string& token) {
        Service<PushMessaging>().DeliverToken(token);
        Step(2);
    }

    int Sent() const { return Logs.Count("PushManager Sending Registration Token"); }

    // Moves the UTC clock alone and runs no frames, so a day's limit can be crossed without
    // waiting.
    void Later(std::chrono::hours hours) {
        auto& clock = Service<Clock>();
        clock.SetUtcNow(clock.UtcNow() + hours);
    }
};

TEST_F(PushTokenTest, ATokenGoesOnceSignedInAndTheSameOneNotAgainWithinADay) {
    Start();
    Token("token-one");
    EXPECT_EQ(Sent(), 0) << "not before the sign-in";
    SignIn();
    EXPECT_EQ(Sent(), 1) << "a fresh device sends at the first sign-in";
    // Waits for both the request and the client's own end line. A send is remembered only after it
    // succeeded, so the steps below must not overtake the answer.
    ASSERT_TRUE(PumpUntil([&] { return Uploads() == 1 && Logs.Contains("add_fcm finished"); }));
    EXPECT_EQ(server->Data().UserValue(Preferences().Session().UserId, "fcm_token"), "token-one");

    // 23 hours is inside the limit of 24, so neither the new sign-in nor the repeated token sends:
    // Sent() stays 1.
    Later(std::chrono::hours(23));
    SignIn();
    Token("token-one");
    EXPECT_EQ(Sent(), 1) << "the same token within 24 hours";

    Token("token-two");
    EXPECT_EQ(Sent(), 2) << "a new token goes at once";
    ASSERT_TRUE(PumpUntil([&] { return Uploads() == 2 && Logs.Count("add_fcm finished") == 2; }));

    // Counted from the upload of token-two, 25 hours is past the limit, and the sign-in alone
    // triggers the third send.
    Later(std::chrono::hours(25));
    SignIn();
    EXPECT_EQ(Sent(), 3) << "after a day the sign-in sends it again";
    ASSERT_TRUE(PumpUntil([&] { return Uploads() == 3; }));
    // Both test tokens contain "token-", so this finds either of them in a log line.
    for (const std::string& line : Logs.Lines())
        EXPECT_EQ(line.find("token-"), std::string::npos) << line;
}

TEST_F(PushTokenTest, AFailedUploadWaitsForTheNextTokenOrSignIn) {
    server->Answer(Path, {.Status = 500, .Body = R"({"error":"down"})"});
    Start();
    SignIn();
    Token("token-one");
    ASSERT_TRUE(PumpUntil([&] { return Uploads() == 1 && Logs.Contains("add_fcm finished"); }));
    Advance(5);
    EXPECT_EQ(Sent(), 1) << "no retry on its own";
    // Takes the scripted 500 away, so the next upload is handled by the back end itself and its
    // stored value can be checked.
    server->ClearAnswer(Path);
    SignIn();
    EXPECT_EQ(Sent(), 2) << "the failure stored nothing, so the next sign-in sends";
    ASSERT_TRUE(PumpUntil([&] { return Uploads() == 2 && Logs.Count("add_fcm finished") == 2; }));
    EXPECT_EQ(server->Data().UserValue(Preferences().Session().UserId, "fcm_token"), "token-one");
}

TEST_F(PushTokenTest, ALobbyNotificationOfTheServerReachesTheQueueWithItsEvent) {
    Service<SceneManager>().Register("empty", [] {});
    ASSERT_TRUE(Service<SceneManager>().LoadImmediate("empty"));
    Start();
    RealtimeChannels::Create(); // After the registry, as at the application's start: it listens to the socket.
    std::vector<std::string> events;
    Registry().Push()->OnNotificationReceived.Subscribe([&](const std::string& type) { events.push_back(type); });
    SignIn();
    // The notification is sent only once the lobby join was recorded. Searching for "lobby" with
    // its quotes keeps longer names that merely contain the word from matching.
    ASSERT_TRUE(PumpUntil([&] {
        Step(); // The channels join on frames of their own.
        for (const server::RecordedFrame& frame : server->Frames())
            if (frame.Incoming && frame.Text.find("\"lobby\"") != std::string::npos &&
                frame.Text.find("phx_join") != std::string::npos)
                return true;
        return false;
    }));
    const Json data = {{"type", "valuable_gift"}, {"ref", 5}, {"sender_username", "Bob"}};
    server->NotifyUser(Preferences().Session().UserId, "notification:valuable_gift", {{"notification_data", data}});
    ASSERT_TRUE(PumpUntil([&] {
        Step();
        return !events.empty();
    }));
    EXPECT_THAT(events, ElementsAre("valuable_gift"));
    const auto gift = Registry().Push()->GetNotification("valuable_gift");
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->Ref, 5);
    EXPECT_EQ(gift->SenderUsername, "Bob");
    // The same type from a push could be marked as opened. One that came by the lobby is not.
    EXPECT_FALSE(gift->NotificationOpened);
}

TEST_F(PushTokenTest, ANotificationAfterTheBackEndRestartedIsTakenToo) {
    Service<SceneManager>().Register("empty", [] {});
    ASSERT_TRUE(Service<SceneManager>().LoadImmediate("empty"));
    Start();
    RealtimeChannels::Create();
    std::vector<std::string> events;
    Registry().Push()->OnNotificationReceived.Subscribe([&](const std::string& type) { events.push_back(type); });
    SignIn();
    // Reads server at each call. After the loop has replaced the pointer, the joins counted are
    // those recorded by the new instance.
    const auto lobbyJoins = [&] {
        int joins = 0;
        for (const server::RecordedFrame& frame : server->Frames())
            joins += frame.Incoming && frame.Text.find("\"lobby\"") != std::string::npos &&
                     frame.Text.find("phx_join") != std::string::npos;
        return joins;
    };
    const std::string userId = Preferences().Session().UserId;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(RunUntil([&] { return lobbyJoins() > 0; })) << run;
        server->PushNotification(userId, "valuable_gift", {{"sender_username", "Bob"}});
        // One event is expected after the first run and two after the second, so a lost or doubled
        // notification fails in its own run.
        ASSERT_TRUE(RunUntil([&] { return events.size() == static_cast<std::size_t>(run + 1); })) << run;
        // The back end stops and starts again on its store and port; the socket comes back.
        server::ServerOptions again = Options(Folder.Path() / "server");
        // The ports are taken from the running instance before it is stopped. The same ports let
        // the client's socket reconnect, and the same folder keeps the user known by userId.
        again.Ports = server->Ports();
        backEnds->Stop(*server);
        server = &backEnds->Start(again);
    }
    EXPECT_THAT(events, ElementsAre("valuable_gift", "valuable_gift"));
}

} // namespace
} // namespace qv::test
