/*
 * Sends one private message from the client over a real socket and follows it into the server's
 * store, out again as a pushed frame and up to the client's message event. The account comes from
 * a plain sign-up request, whose answer is the session the socket connects with. After that the
 * order counts: the socket opens, the chat is joined, the join is answered, and only then is the
 * message sent.
 */
#include "backend/socket/ChatChannel.h"
#include "backend/socket/RealtimeChannels.h"
#include "backend/socket/WsWrapper.h"
#include "server/ServerHarness.h"

namespace qv::test {
namespace {

using namespace platform;

// The client's private chat against the demo back end, where every new user has the first seeded user as a friend.
class DemoChatTest : public ServerHarness {
protected:
    DemoChatTest() {
        auto options = Options(Folder.Path() / "demo");
        // The mode has to be set before Start takes the options over; only in demo mode does a new
        // user get the friend this test talks to.
        options.Mode = server::ServerOptions::Mode::Demo;
        demo = &backEnds->Start(std::move(options));
        PointClientAt(*demo);
    }

    server::Server* demo = nullptr;
};

TEST_F(DemoChatTest, AChatMessageComesBackAsAMessage) {
    const HttpResponseResult made = Send([](HttpWrapper& http, ServerApi::ResultCallback done) {
        http.SendPostRequest(
            http.Host() + http.path_users_sign_up, done, false, std::nullopt,
            HttpFields{{"username", "Ann"}, {"email", "ann@x.org"}, {"password", "pw"}, {"password_confirmation", "pw"}});
    });
    ASSERT_TRUE(made.Success) << made.StatusCode;
    const QSession session(made.DataAsText.value_or(""));
    RealtimeChannels::Create();
    Step();
    std::vector<Json> frames;
    WsWrapper& socket = *Registry().WS();
    // Subscribed before Connect so that no frame is missed. Both the answer to the join and the
    // pushed message are looked up in this list later.
    socket.MessageReceived.Subscribe([&](const JsonNode& frame) { frames.push_back(frame.Value()); });
    socket.SetSession(session);
    socket.Connect();
    ASSERT_TRUE(PumpUntil([&] { return socket.IsConnectionOpen(); }));

    std::optional<std::string> chatId;
    // Tries the ids 1 to 99 and takes the first relationship that has the new user on either side.
    // Its id is also the chat's id, so its topic is "chat:" followed by that id.
    for (int id = 1; id < 100 && !chatId; ++id)
        if (const auto friendship = demo->Data().FindRelationship(std::to_string(id)))
            if (friendship->UserA == session.UserId || friendship->UserB == session.UserId)
                chatId = friendship->Id;
    ASSERT_TRUE(chatId) << "no friend was seeded";

    std::vector<PrivateChatMessage> received;
    const auto subscription =
        ChatChannel::Lists().MessageReceived.Subscribe([&](const PrivateChatMessage& message) {
            received.push_back(message);
        });
    ChatChannel& chat = *ChatChannel::Instance;
    chat.Init(*chatId);
    chat.Join();
    // The wait is for this chat's own reply, as other topics may be answered on the same socket. A
    // message sent earlier could reach the server before the join.
    ASSERT_TRUE(PumpUntil([&] {
        return std::ranges::any_of(frames, [&](const Json& frame) {
            return frame["topic"] == "chat:" + *chatId && frame["event"] == "phx_reply";
        });
    }));
    chat.SendTextMessage("Shall we play?");
    ASSERT_TRUE(PumpUntil([&] { return !received.empty(); }));
    // The handler refers to the local `received`, so it is taken off once the message is in.
    ChatChannel::Lists().MessageReceived.Unsubscribe(subscription);

    EXPECT_EQ(received[0].Message, "Shall we play?");
    EXPECT_EQ(received[0].SpeakerId, session.UserId);
    const auto pushed = std::ranges::find(frames, "chat:message", [](const Json& frame) { return frame["event"]; });
    ASSERT_NE(pushed, frames.end());
    EXPECT_EQ((*pushed)["topic"], "chat:" + *chatId);
    EXPECT_EQ((*pushed)["payload"]["type"], "message");
    const auto stored = demo->Data().ChatMessages(*chatId);
    // Exactly one: the message must not be stored again when it is pushed back to its sender.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Message, "Shall we play?");
}

} // namespace
} // namespace qv::test
