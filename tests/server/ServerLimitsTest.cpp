/*
 * Drives a real server over loopback up to its limits and checks what it closes, refuses, logs and
 * keeps. Raw sockets play the peer that does not read, while ordinary calls go through the
 * harness's HTTP client. The tests share the harness's `server` pointer and `serverLog`, and
 * whatever restarts the server has to reassign that pointer, since the helpers reach the running
 * server through it. Time limits are crossed by advancing the harness's clock once the awaited
 * request or socket has reached the server.
 */
#include "server/DemoApi.h"
#include "server/Games.h"
#include "platform/net/WebSocket.h"
#include "server/ServerHarness.h"
#include "server/StoreFile.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace qv::test {
namespace {

using namespace platform;
using testing::Contains;
using testing::HasSubstr;

// A loopback connection of the test's own with a small receive buffer, which reads only when asked to.
class Unread {
public:
    explicit Unread(int port) : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The buffer is shrunk before connecting, because the receive window a TCP connection can
        // offer is settled while it is set up. With little room on this side, the server's bytes
        // soon have nowhere to go and stay queued with the server.
        const int small = 4096;
        ::setsockopt(_fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _connected = ::connect(_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Unread() { ::close(_fd); }
    Unread(const Unread&) = delete;
    Unread& operator=(const Unread&) = delete;

    bool Connected() const { return _connected; }
    void Send(std::string_view bytes) {
        while (!bytes.empty()) {
            // A send may take only part of the bytes, so the loop drops what was taken and goes on
            // with the rest. MSG_NOSIGNAL turns a write to a closed peer into an error instead of
            // a SIGPIPE that would end the test process; an error simply ends the sending.
            const ssize_t sent = ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }
    // Reads what is there without waiting; true once the server has closed the connection.
    bool Closed() {
        char buffer[1 << 16];
        for (;;) {
            const ssize_t got = ::recv(_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            // Zero is an orderly end, and an error such as ECONNRESET counts as closed too, since
            // dropping a connection with data pending can reset it. EAGAIN, EWOULDBLOCK and EINTR
            // mean only that nothing was read this time, so the result is false and the caller may
            // ask again.
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return true;
            if (got < 0)
                return false;
        }
    }

private:
    int _fd;
    bool _connected = false;
};

class ServerLimitsTest : public ServerHarness {
protected:
    // As the user, when one is named.
    HttpResponseResult Post(const std::string& path, HttpFields fields, const std::string& userId = {}) {
        if (!userId.empty())
            Act(userId);
        std::optional<HttpResponseResult> result;
        // `path` begins with a slash and Url() ends with one, so the first character is dropped:
        // "/api/users/country" is appended as "api/users/country".
        Http().SendPostRequest(
            server->Url() + path.substr(1), [&](const HttpResponseResult& outcome) { result = outcome; },
            !userId.empty(), std::nullopt, std::move(fields));
        return Await(result);
    }

    // The client's calls go as this user from now on.
    void Act(const std::string& userId) {
        QSession session;
        session.UserId = userId;
        // Post comes through here for a named user, so a call made after a restart carries a token
        // from the server then running.
        session.AccessToken = server->TokenFor(userId);
        Preferences().SetSession(session);
    }

    // A socket of the user's that never reads, upgraded by hand.
    std::unique_ptr<Unread> UnreadSocket(const std::string& userId) {
        auto socket = std::make_unique<Unread>(server->Ports()[0]);
        socket->Send("GET /socket/websocket?vsn=1.0.0&user_id=" + userId + "&access_token=" + server->TokenFor(userId) +
                     " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        // The upgrade counts as done when the server has exactly one open socket, so this helper
        // works only while no other socket is open on that server. The server's reply to the
        // upgrade is left unread as well.
        EXPECT_TRUE(PumpUntil([&] { return server->OpenSockets() == 1; }));
        return socket;
    }

    // Frames of 100 kB to every socket, `megabytes` of them.
    void PushMegabytes(int megabytes) {
        const std::string frame = R"({"topic":"lobby","event":"filler","payload":{"text":")" +
                                  std::string(100'000, 'x') + R"("},"ref":null})";
        // Ten frames of 100,000 characters make a megabyte, so 6 gives 60 frames. The step of zero
        // seconds lets the sending go on without using up the time a frame may wait.
        for (int i = 0; i < megabytes * 10; ++i) {
            server->Push(frame);
            Step(1, 0);
        }
    }

    // The server stops and starts again on its store; `meanwhile` gets the store's file while no server has it.
    void Restarted(const std::function<void(const std::filesystem::path&)>& meanwhile = {}) {
        const std::filesystem::path folder = Folder.Path() / "server";
        backEnds->Stop(*server);
        if (meanwhile)
            meanwhile(folder / "store.sqlite");
        // The same folder is used again, so what the store holds carries over. Pointers and
        // references taken from the old server must not be used after this, and the client has to
        // be pointed at the new one before its next call.
        server = &StartServer(folder);
        PointClientAt(*server);
    }
};

TEST_F(ServerLimitsTest, AnAnswerLeftUnreadClosesItsConnectionAfterItsTime) {
    server->Answer("/big", {.Body = std::string(6 << 20, 'x')}); // More than the kernel keeps for an unread peer.
    Unread client(server->Ports()[0]);
    ASSERT_TRUE(client.Connected());
    client.Send("GET /big HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_TRUE(RunUntil([&] { return !RequestsTo("/big").empty(); }));
    // Half the limit must leave the connection open. The whole limit after it brings the wait to
    // one and a half times the limit, which must close it.
    Advance(server::ServerOptions::Limits{}.Answer / 2);
    EXPECT_THAT(serverLog, testing::Not(Contains(HasSubstr("closed"))));
    Advance(server::ServerOptions::Limits{}.Answer);
    EXPECT_THAT(serverLog, Contains("HTTP GET /big closed: the answer was not read in time (1 so far)"));
    // Closed() first drains what the kernel had already taken for the client and only then meets
    // the end of the connection.
    EXPECT_TRUE(client.Closed());
}

TEST_F(ServerLimitsTest, ASocketThatNeverReadsIsLetGoForItsUnsentFramesOrItsTime) {
    struct Case {
        const char* Name;
        std::size_t Unsent;
        int Megabytes; // Pushed, beyond what the kernel keeps.
        double Wait;
        const char* Log;
    };
    // In the first case the bound is 1,048,576 bytes, so 6 MB of frames pass it during the pushing
    // and no wait is needed. In the second it is 67,108,864 bytes, which 6 MB cannot reach, so
    // only the 21 seconds can close the socket.
    const Case cases[] = {
        {"too much waits", 1 << 20, 6, 0, "WS /socket/websocket closed: too many frames were not read (1 so far)"},
        {"a frame waits too long", 64 << 20, 6, 21, "WS /socket/websocket closed: a frame was not read in time (1 so far)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        serverLog.clear();
        // Each case gets its own folder and server, and the log is emptied first, so a line from
        // the case before cannot satisfy the check.
        server::ServerOptions options = Options(Folder.Path() / test.Name);
        options.Limit.Unsent = test.Unsent;
        backEnds->Stop(*server);
        server = &backEnds->Start(options);
        const server::User user = server->Data().CreateUser("Ann");
        // The socket has to live until the checks are done: its destructor closes the connection,
        // and the server would then lose it for a reason other than its limits.
        const auto socket = UnreadSocket(user.Id);
        PushMegabytes(test.Megabytes);
        EXPECT_EQ(server->OpenSockets(), test.Wait > 0 ? 1 : 0);
        Advance(test.Wait);
        EXPECT_EQ(server->OpenSockets(), 0);
        EXPECT_THAT(serverLog, Contains(test.Log));
    }
}

TEST_F(ServerLimitsTest, AWrongPasswordsHashDoesNotHoldTheOtherCallsBack) {
    // A stored hash of many rounds: checking it takes about a second.
    const server::User ann = server->Data().CreateUser("Ann");
    ASSERT_TRUE(server->Data().AddEmail("ann@x.org", ann.Id,
                                        "pbkdf2-sha256$1500000$" + Base64Encode(std::string(16, 's')) + "$" +
                                            Base64Encode(std::string(32, 'h'))));
    std::optional<HttpResponseResult> signIn, version;
    Http().SendPostRequest(
        server->Url() + "api/users/sign_in_email", [&](const HttpResponseResult& result) { signIn = result; }, false,
        std::nullopt, HttpFields{{"email", "ann@x.org"}, {"password", "wrong"}});
    // No time passes for the client, so that its calls wait as long as the hash takes.
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/users/sign_in_email").empty(); }));
    // Sent only after the sign-in has reached the server. Sent sooner, it could be answered before
    // the hashing began and would prove nothing.
    Http().SendGetRequest(
        server->Url() + "api/version", [&](const HttpResponseResult& result) { version = result; }, false);
    ASSERT_TRUE(PumpUntil([&] { return version.has_value(); }));
    // The order of the answers is the proof, so the hash must take longer than a round trip over
    // loopback; lowering the number of rounds could break this check.
    EXPECT_FALSE(signIn.has_value()); // Still hashing.
    EXPECT_EQ(version->StatusCode, 200);
    ASSERT_TRUE(PumpUntil([&] { return signIn.has_value(); }));
    EXPECT_EQ(signIn->StatusCode, 401);
}

TEST_F(ServerLimitsTest, APictureBeyondItsLimitsIsRefusedWithCode101AndItsReason) {
    const server::User ann = server->Data().CreateUser("Ann");
    Act(ann.Id);
    const auto upload = [&](const Bytes& png) {
        std::optional<std::pair<HttpResponseResult, bool>> outcome;
        Http().SetAvatar(std::optional<Bytes>(png),
                         [&](const HttpResponseResult& result, bool done) { outcome.emplace(result, done); });
        return Await(outcome).first;
    };
    const int side = server::DemoApi::AvatarSide;
    // One pixel too many on one side is enough: 8 x 1025 is refused, while 1024 x 1024 below is
    // taken, so the limit includes its own value.
    const HttpResponseResult tall = upload(SolidPng(8, side + 1));
    EXPECT_EQ(tall.StatusCode, 422);
    EXPECT_EQ(tall.Error.Code, 101);
    EXPECT_THAT(tall.Error.Reason, HasSubstr("larger than 1024 x 1024 pixels"));
    EXPECT_FALSE(server->Data().UserValue(ann.Id, "avatar_png"));
    EXPECT_TRUE(upload(SolidPng(side, side)).Success);
    EXPECT_TRUE(server->Data().UserValue(ann.Id, "avatar_png"));
}

TEST_F(ServerLimitsTest, AWriteTheStoreRefusesAnswersAnErrorAndChangesNothing) {
    const server::User ann = server->Data().CreateUser("Ann", "GEO");
    // The fault is put into the file while no server has it open. It concerns updates of `users`
    // and is switched by the value "full" of user "0", a write that it does not stop, so the test
    // can turn it off again.
    Restarted([](const std::filesystem::path& file) { EXPECT_TRUE(StoreFile(file).FailWhenFull("UPDATE", "users")); });
    server->Data().SetUserValue("0", "full", "1");
    const HttpResponseResult renamed = Post("/api/users/username", {{"username", "Anya"}}, ann.Id);
    const HttpResponseResult moved = Post("/api/users/country", {{"country", "ARM"}}, ann.Id);
    EXPECT_EQ(renamed.StatusCode, 500);
    EXPECT_EQ(moved.StatusCode, 500);
    // Read back through the running server, so a failed write must not show up in anything it
    // keeps in memory either.
    EXPECT_EQ(server->Data().FindUser(ann.Id)->Username, "Ann");
    EXPECT_EQ(server->Data().Country(ann.Id), "GEO");
    EXPECT_THAT(serverLog, Contains("the store failed: the store failed: the disk is full"));
    // Once the store takes writes again, so do the calls.
    server->Data().SetUserValue("0", "full", "0");
    EXPECT_EQ(Post("/api/users/username", {{"username", "Anya"}}, ann.Id).StatusCode, 200);
    EXPECT_EQ(server->Data().FindUser(ann.Id)->Username, "Anya");
}

TEST_F(ServerLimitsTest, ASignUpIsHeldToTheRulesOfARename) {
    struct Case {
        const char* Name;
        std::string Username;
        std::string Country;
        int Status;
        int Code;
    };
    // Code 14 marks a refused name. A refused country has code 0, just as a success has, so there
    // the status tells the two apart.
    const Case cases[] = {
        {"a name of 5000 bytes", std::string(5000, 'a'), "GEO", 422, 14},
        {"a name with a line break", "Ann\nBoss", "GEO", 422, 14},
        {"the staff's name", "Admin", "GEO", 422, 14},
        {"a country of control characters", "Ann", "\x01\x02", 422, 0},
        {"a country of 5000 bytes", "Ann", std::string(5000, 'A'), 422, 0},
        {"a fine one", "Ann", "GEO", 201, 0},
    };
    // The number gives each case a new email and provider subject, such as "u6" and "subject-6" in
    // the last one, so no refusal can come from an account that already exists.
    int made = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const int before = server->Data().CountUsers();
        const std::string email = "u" + std::to_string(++made) + "@x.org";
        const HttpResponseResult byEmail = Post("/api/users/sign_up_email", {{"email", email},
                                                                             {"password", "pw"},
                                                                             {"password_confirmation", "pw"},
                                                                             {"username", test.Username},
                                                                             {"country", test.Country}});
        EXPECT_EQ(byEmail.StatusCode, test.Status);
        EXPECT_EQ(byEmail.Error.Code, test.Code);
        const HttpResponseResult byProvider = Post(
            "/api/users/sign_up_google",
            {{"id_token", "subject-" + std::to_string(made)}, {"username", test.Username}, {"country", test.Country}});
        EXPECT_EQ(byProvider.StatusCode, test.Status);
        // The fine case adds two users, one by email and one by provider, both called "Ann", so a
        // username need not be unique. A refused case must leave no user behind.
        EXPECT_EQ(server->Data().CountUsers(), before + (test.Status == 201 ? 2 : 0));
    }
}

TEST_F(ServerLimitsTest, RefsAndGameAndRoomIdsAreNeverGivenTwiceAcrossARestart) {
    const server::User ann = server->Data().CreateUser("Ann");
    const auto ids = [&] {
        std::set<std::string> given;
        for (int i = 0; i < 3; ++i)
            given.insert(server->Rating().Free().Create(ann.Id, "Ann", "Room", 0, "", "").RoomId);
        const HttpResponseResult joined = Post("/api/rating_game/join", {{"gametype", "0"}}, ann.Id);
        // A join without a body or an id puts an empty string into the set. Two such runs would
        // share it, and the comparison below would report it as a repeat.
        given.insert(Json::parse(joined.DataAsText.value_or("{}")).value("id", ""));
        return given;
    };
    const std::set<std::string> before = ids();
    Restarted();
    const std::set<std::string> after = ids();
    for (const std::string& id : after)
        EXPECT_FALSE(before.contains(id)) << id;

    // The refs of the notifications, seen on a lobby socket before and after.
    std::vector<int> refs;
    for (int run = 0; run < 2; ++run) {
        auto socket = std::make_unique<WebSocket>(server->Url() + "socket/websocket?user_id=" + ann.Id +
                                                  "&access_token=" + server->TokenFor(ann.Id));
        socket->MessageReceived.Subscribe([&](const std::string& text) {
            const Json frame = Json::parse(text);
            if (frame.value("event", "").starts_with("notification:"))
                refs.push_back(frame["payload"]["notification_data"]["ref"].get<int>());
        });
        bool open = false;
        socket->Opened.Subscribe([&] { open = true; });
        ASSERT_TRUE(PumpUntil([&] { return open; }));
        socket->Send(R"({"topic":"lobby","event":"phx_join","payload":{},"ref":"1"})");
        ASSERT_TRUE(RunUntil([&] { return server->Frames().size() >= 2; }));
        server->PushNotification(ann.Id, "friend_request", Json::object());
        // Each run must bring exactly one ref, so the count is 1 after the first run and 2 after
        // the second.
        ASSERT_TRUE(RunUntil([&] { return refs.size() == static_cast<std::size_t>(run + 1); }));
        // The socket goes before its server is stopped, and while `open`, which its handler refers
        // to, still exists.
        socket.reset();
        if (run == 0)
            Restarted();
    }
    // The refs must rise, not merely differ: a counter that began again after the restart would
    // give an equal or smaller one.
    EXPECT_GT(refs[1], refs[0]);
}

} // namespace
} // namespace qv::test
