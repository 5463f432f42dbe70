/*
 * Checks the server's outer behaviour over loopback: its ports, data folder, log, request limits
 * and probe. Well-formed API calls go through the harness's HTTP client, while raw or unfinished
 * requests go through one TcpClient, opened with Open and read with ReadToEnd. That client is
 * shared within a test, so a connection is closed before the next is opened. Waits with a timeout
 * run on the harness's stepped clock, which makes it possible to check just before and just after
 * a limit.
 */
#include "platform/net/TcpClient.h"
#include "server/ServerHarness.h"

#include <sys/stat.h>

namespace qv::test {
namespace {

using namespace platform;

class ServerTest : public ServerHarness {
protected:
    HttpResponseResult Get(const std::string& url) {
        std::optional<HttpResponseResult> result;
        Http().SendGetRequest(
            url, [&](const HttpResponseResult& outcome) { result = outcome; }, false);
        return Await(result);
    }

    HttpResponseResult Post(const std::string& url, HttpFields fields) {
        std::optional<HttpResponseResult> result;
        Http().SendPostRequest(
            url, [&](const HttpResponseResult& outcome) { result = outcome; }, false, std::nullopt, std::move(fields));
        return Await(result);
    }

    // Connects to the first port and sends `bytes`.
    void Open(const std::string& bytes) {
        std::optional<TcpResult> connected;
        tcp.Connect("127.0.0.1", server->Ports()[0], 3, [&](const TcpResult& outcome) { connected = outcome; });
        // A failed ASSERT in a helper leaves only the helper, so the test goes on to its next line
        // and may report further failures there.
        ASSERT_EQ(Await(connected).Status, TcpStatus::Ok);
        ASSERT_TRUE(tcp.Write(bytes));
    }

    // What comes back until the server closes, or until `timeout` on the stepped clock.
    TcpResult ReadToEnd(std::optional<double> timeout = std::nullopt) {
        TcpResult all;
        for (;;) {
            std::optional<TcpResult> read;
            tcp.Read(1 << 16, timeout, [&](const TcpResult& outcome) { read = outcome; });
            if (timeout) { // Nothing may come before the end of the wait: let the time pass.
                // The clock stops one frame short of the timeout, and a last step is taken only if
                // the read is still open. With 9.9 the time passed is therefore 9.9 seconds and no
                // more, which matters next to a limit of 10.
                Advance(*timeout - Frame);
                if (!read)
                    Step();
            }
            Await(read);
            // Ok with no data means that the server closed the connection; any other status ends
            // the reading as well. What came before is kept in both cases. The timeout holds for
            // each read, not for the whole answer.
            if (read->Status != TcpStatus::Ok || read->Data.empty()) {
                all.Status = read->Status;
                return all;
            }
            all.Data += read->Data;
        }
    }

    TcpClient tcp;
};

TEST_F(ServerTest, EveryPortServesTheSameStoreAndTakesOneOrTwoLeadingSlashes) {
    server::ServerOptions options = Options(Folder.Path() / "two");
    // Port 0 lets the system choose a free port, so the two can be told apart only through Ports()
    // once the server runs.
    options.Ports = {0, 0};
    server::Server& two = backEnds->Start(options);
    ASSERT_EQ(two.Ports().size(), 2u);
    EXPECT_NE(two.Ports()[0], two.Ports()[1]);
    const HttpFields account = {{"email", "a@x.org"}, {"password", "pw"}};
    HttpFields signUp = account;
    signUp.emplace_back("password_confirmation", "pw");
    signUp.emplace_back("username", "Ann");
    // Url() ends with a slash, so this path goes out with two leading slashes and the sign-in
    // below with one. Signing in on the second port to an account made on the first shows that
    // both use one store.
    const HttpResponseResult made = Post(two.Url(0) + "/api/users/sign_up_email", signUp);
    ASSERT_EQ(made.StatusCode, 201);
    const HttpResponseResult in = Post(two.Url(1) + "api/users/sign_in_email", account);
    ASSERT_EQ(in.StatusCode, 200);
    EXPECT_EQ(QSession(*in.DataAsText).UserId, QSession(*made.DataAsText).UserId);

    for (const char* path : {"/api/version", "api/version"})
        EXPECT_EQ(ServerVersion(Get(two.Url(1) + path).DataAsText.value_or("")).Version, "1.0.0") << path;
    EXPECT_EQ(LicenseTermsVersionVersion(Get(two.Url() + "/api/license_terms_version").DataAsText.value_or("")).Version,
              1);
    const HttpResponseResult missing = Get(two.Url() + "/api/nothing");
    EXPECT_EQ(missing.StatusCode, 404);
    EXPECT_EQ(missing.Error.Error, "not_found"); // An error record, as every failure has.
}

TEST_F(ServerTest, ADataFolderHasOneServerAndKeepsItsSecretsFromOthers) {
    std::string error;
    // The harness's server already holds this folder, so the second start must return nothing and
    // give its reason in `error`.
    EXPECT_FALSE(server::Server::Start(Options(Folder.Path() / "server"), error));
    EXPECT_THAT(error, testing::HasSubstr("another server"));

    for (const char* file : {"token-secret", "store.sqlite"}) {
        struct stat status {};
        ASSERT_EQ(::stat((Folder.Path() / "server" / file).c_str(), &status), 0) << file;
        // Of the nine permission bits only the owner's read and write may be set.
        EXPECT_EQ(status.st_mode & 0777, 0600u) << file;
    }
    struct stat secret {};
    ::stat((Folder.Path() / "server" / "token-secret").c_str(), &secret);
    EXPECT_EQ(secret.st_size, 32);
}

TEST_F(ServerTest, TheLogHasMethodPathAndStatusAndNoSecret) {
    const std::string password = "correct-horse-battery";
    const HttpResponseResult made =
        Post(server->Url() + "/api/users/sign_up_email?debug=" + password,
             {{"username", "Ann"}, {"email", "a@x.org"}, {"password", password}, {"password_confirmation", password}});
    ASSERT_EQ(made.StatusCode, 201);
    Preferences().SetSession(QSession(*made.DataAsText));
    EXPECT_TRUE(Send([](HttpWrapper& http, ServerApi::ResultCallback done) { http.VerifyToken(done); }).Success);
    EXPECT_FALSE(Post(server->Url() + "/api/users/sign_in_email", {{"email", "a@x.org"}, {"password", "no"}}).Success);

    // ElementsAre takes neither a further line nor another order, so each of the three calls must
    // log exactly once.
    EXPECT_THAT(serverLog, testing::ElementsAre("POST /api/users/sign_up_email 201", "POST /api/users/verify_token 200",
                                                "POST /api/users/sign_in_email 401"));
    const std::string token = QSession(*made.DataAsText).AccessToken;
    for (const std::string& line : serverLog) {
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(password)));
        // Only the part from the token's last dot on is looked for, so a line that held just that
        // end of the token would be caught too. The token must contain a dot, or substr would
        // throw.
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(token.substr(token.rfind('.')))));
    }
}

TEST_F(ServerTest, RequestsThatAreTooLargeOrTooSlowAreCutShort) {
    const std::string huge(17 * 1024, 'a');
    // The first request has a header of 17,408 bytes. The second announces 2,097,153 bytes, one
    // more than 2 MiB, and sends none of them, so it must be refused on its Content-Length alone.
    const std::pair<const char*, std::string> refused[] = {
        {"HTTP/1.1 431", "GET /api/version HTTP/1.1\r\nHost: x\r\nX-Big: " + huge + "\r\n\r\n"},
        {"HTTP/1.1 413", "POST /api/users/sign_in_email HTTP/1.1\r\nHost: x\r\nContent-Length: 2097153\r\n\r\n"},
    };
    for (const auto& [status, request] : refused) {
        Open(request);
        EXPECT_THAT(ReadToEnd().Data, testing::StartsWith(status));
        tcp.Close();
    }
    // A body of exactly 2 MiB is read, and answered.
    Open("POST /api/users/sign_in_email HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: 2097152\r\n\r\n" +
         std::string(2097152, 'a'));
    EXPECT_THAT(ReadToEnd().Data, testing::StartsWith("HTTP/1.1 401"));
    tcp.Close();

    // A request that never ends is dropped 10 s after it began; so is a connection that never sends one.
    for (const char* begun : {"GET /api/version HTTP/1.1\r\nHost:", "P"}) {
        Open(begun);
        const TcpResult early = ReadToEnd(9.9);
        EXPECT_EQ(early.Status, TcpStatus::TimedOut) << begun;
        // 9.9 and 0.2 seconds make 10.1, just past the limit. Ok with no data then means a close
        // without any answer.
        const TcpResult late = ReadToEnd(0.2);
        EXPECT_EQ(late.Status, TcpStatus::Ok) << begun;
        EXPECT_EQ(late.Data, "") << begun;
        tcp.Close();
    }
}

TEST_F(ServerTest, TheProbeIsAnsweredClosedOrLeftHangingAsTold) {
    Open("PING\n");
    EXPECT_EQ(ReadToEnd().Data, "PONG\n");
    tcp.Close();

    server->SetProbe(server::Server::Probe::Close);
    Open("PING\n");
    const TcpResult closed = ReadToEnd();
    EXPECT_EQ(closed.Status, TcpStatus::Ok);
    EXPECT_EQ(closed.Data, "");
    tcp.Close();

    server->SetProbe(server::Server::Probe::Hang);
    Open("PING\n");
    // 30 seconds are three times the limit of a request, so a hanging probe must be exempt from
    // it.
    EXPECT_EQ(ReadToEnd(30).Status, TcpStatus::TimedOut); // Past the limit of a request, too.
}

} // namespace
} // namespace qv::test
