/*
 * Checks what the HTTP wrapper puts on the wire and how it reports answers, failures and silence.
 * The fixture joins the real curl client to a loopback server that records requests: a test sends
 * with the callback from Keep, waits in Await, and then inspects Last. Tests that need exact
 * timing or no network take the plain harness with a fake client, or a scripted server that never
 * replies. PumpUntil waits for real network traffic, while Advance and Step move the simulated
 * clock.
 */
#include "backend/http/HttpWrapper.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/FakeHttpClient.h"
#include "support/ClientHarness.h"
#include "support/net/LoopbackHttpServer.h"
#include "support/net/PumpUntil.h"
#include "support/net/ScriptedServer.h"

#include <set>

namespace qv::test {
namespace {

using namespace platform;

Json ServerList(int port) {
    return Json::array({{{"name", "local"}, {"scheme", "http://"}, {"host", "127.0.0.1"}, {"port", port}}});
}

int PortOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

// Requests over real loopback HTTP to a server that records them.
class HttpPipelineTest : public ClientHarness {
protected:
    explicit HttpPipelineTest(LoopbackHttpServer::Handler handler = Answer(200, R"({"data": {}})"))
        : server(std::move(handler)) {
        Engine::Current().Install<HttpClient>(CreateCurlHttpClient());
        // The server must already be listening here, since its port is known only then. The
        // version set here is what the tests expect in the client-version header.
        ChangeSettings({{"ServersDev", ServerList(PortOf(server.Url()))}, {"ClientVersion", "7.8.9"}});
    }

    static LoopbackHttpServer::Handler Answer(int status, std::string body) {
        return [status, body](const ReceivedRequest&) { return HttpResponse::Finished(status, body); };
    }

    HttpWrapper& Http() { return *Registry().Http(); }
    std::string Url(std::string_view path) { return Http().Host().append(path); }

    HttpResponseResult Await() {
        // If no outcome arrives in time, value() throws on the empty optional and ends the test
        // there.
        EXPECT_TRUE(PumpUntil([this] { return result.has_value(); }));
        return result.value();
    }

    ServerApi::ResultCallback Keep() {
        // Clearing the former outcome first keeps Await from returning at once with the answer to
        // an earlier call.
        result.reset();
        return [this](const HttpResponseResult& outcome) { result = outcome; };
    }

    ReceivedRequest Last() {
        const auto requests = server.Requests();
        EXPECT_FALSE(requests.empty());
        // Calling back() on an empty list is undefined, so a blank request is returned after the
        // failure has been noted.
        return requests.empty() ? ReceivedRequest{} : requests.back();
    }

    void SignIn(const std::string& token) {
        QSession session;
        session.UserId = "u1";
        session.AccessToken = token;
        Preferences().SetSession(session);
    }

    LoopbackHttpServer server;
    std::optional<HttpResponseResult> result;
};

TEST_F(HttpPipelineTest, BodiesAndHeadersTakeTheirShapeFromTheCall) {
    SignIn("tok");
    struct Case {
        const char* Name;
        std::function<void(HttpWrapper&, ServerApi::ResultCallback)> Send;
        std::optional<std::string> ContentType; // Its beginning.
        std::string Body;
        bool Authorization;
        bool ClientVersion;
    };
    const std::string url = Url("/api/x");
    // An empty set of fields is not the same as no body: the first still sends the form content
    // type, the second sends none. The client-version header goes with the posts and not with the
    // gets, while Authorization follows the flag of the call even though a token is stored
    // throughout.
    const Case cases[] = {
        {"empty form", [&](HttpWrapper& http, auto done) { http.SendPostRequest(url, done, false, {}, HttpFields{}); },
         "application/x-www-form-urlencoded", "", false, true},
        {"no body", [&](HttpWrapper& http, auto done) { http.SendPostRequest(url, done, true); }, std::nullopt, "",
         true, true},
        {"json", [&](HttpWrapper& http, auto done) { http.SendPostRequest(url, done, false, R"({"a":"1"})"); },
         "application/json", R"({"a":"1"})", false, true},
        {"bytes without a file name",
         [&](HttpWrapper& http, auto done) {
             // Bytes need a file name to be sent as a file. Without one they are dropped and the
             // fields go as an ordinary form, with the blank written as %20 and not as a plus
             // sign.
             http.SendPostRequest(url, done, false, {}, HttpFields{{"k", "v w"}}, std::nullopt, ToBytes("png"));
         },
         "application/x-www-form-urlencoded", "k=v%20w", false, true},
        {"signed get", [&](HttpWrapper& http, auto done) { http.SendGetRequest(url, done, true); }, std::nullopt, "",
         true, false},
        {"anonymous get", [&](HttpWrapper& http, auto done) { http.SendGetRequest(url, done, false); }, std::nullopt,
         "", false, false},
    };
    for (const Case& test : cases) {
        test.Send(Http(), Keep());
        EXPECT_TRUE(Await().Success) << test.Name;
        const ReceivedRequest request = Last();
        // Host() ends in a slash and the path begins with one, so the target starts with two.
        EXPECT_EQ(request.Target, "//api/x") << test.Name;
        const auto type = request.Header("Content-Type");
        EXPECT_EQ(type.has_value(), test.ContentType.has_value()) << test.Name;
        // Presence is compared first, then the beginning alone, which leaves room for a charset
        // after the type.
        if (type && test.ContentType) {
            EXPECT_TRUE(type->starts_with(*test.ContentType)) << test.Name << ": " << *type;
        }
        EXPECT_EQ(request.Body, test.Body) << test.Name;
        EXPECT_TRUE(request.Parts.empty()) << test.Name;
        EXPECT_EQ(request.Header("Authorization"), test.Authorization ? std::optional<std::string>("Bearer tok")
                                                                      : std::nullopt)
            << test.Name;
        EXPECT_EQ(request.Header("client-version"), test.ClientVersion ? std::optional<std::string>("7.8.9")
                                                                       : std::nullopt)
            << test.Name;
    }
}

TEST_F(HttpPipelineTest, AFileGoesAsAMultipartFormWithTheFields) {
    Http().SendPostRequest(Url("/api/y"), Keep(), false, {}, HttpFields{{"username", "Ann"}}, "avatar.png",
                           ToBytes("\x89PNG"));
    // The order of the parts is left open. The plain field has an empty file name, and the file
    // part carries avatar.png beside its own name.
    EXPECT_TRUE(Await().Success);
    EXPECT_THAT(Last().Parts, testing::UnorderedElementsAre(ReceivedRequest::Part{"username", "", "Ann"},
                                                   ReceivedRequest::Part{"avatar", "avatar.png", "\x89PNG"}));
}

TEST_F(ClientHarness, TheCompletionLineGivesTheSecondsTheRequestTook) {
    auto& http = Engine::Current().Install<HttpClient>(std::make_unique<FakeHttpClient>());
    ChangeSettings({{"DebugLog", true}});
    bool done = false;
    const std::string url = Registry().Http()->Host() + "/api/z";
    Registry().Http()->SendGetRequest(url, [&](const auto&) { done = true; }, false);
    EXPECT_TRUE(Logs.Contains("HttpController. Request to " + url));
    // The clock stops one frame short of 0.25, and the Step after the answer adds that frame, so
    // the logged time comes out as exactly 0.25.
    Advance(0.25 - Frame); // The answer comes on the next frame.
    ASSERT_TRUE(http.Respond("/api/z", HttpResponse::Finished(200)));
    Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(Logs.Contains("HttpController. Request to " + url + " finished in 0.25 seconds."));
}

class StartUpCallsTest : public HttpPipelineTest {
protected:
    // The handler reads body when a request arrives, so a test can change the answer between
    // calls. The member is not yet built while the base constructor runs, so no request may go out
    // before that has finished.
    StartUpCallsTest() : HttpPipelineTest([this](const ReceivedRequest&) { return HttpResponse::Finished(200, body); }) {}
    std::string body;
};

TEST_F(StartUpCallsTest, VersionsReadTheirDataOrKeepTheirDefaults) {
    // One answer serves both calls. The terms version is read from a string or a number, 3 or 4
    // here. A missing member, or a missing data object, leaves the defaults none and -1, and the
    // callbacks still receive a record.
    const std::pair<const char*, std::pair<const char*, int>> cases[] = {
        {R"({"data": {"version": "2.1", "license_terms_version": "3"}})", {"2.1", 3}},
        {R"({"data": {"license_terms_version": 4}})", {"none", 4}},
        {R"({"other": 1})", {"none", -1}},
    };
    for (const auto& [answer, expected] : cases) {
        body = answer;
        std::optional<ServerVersion> version;
        std::optional<LicenseTermsVersionVersion> terms;
        Http().GetVersion([&](const auto&, const auto& record) { version = record; });
        Http().GetLicenseTermsVersion([&](const auto&, const auto& record) { terms = record; });
        ASSERT_TRUE(PumpUntil([&] { return version && terms; })) << answer;
        EXPECT_EQ(version->Version, expected.first) << answer;
        EXPECT_EQ(terms->Version, expected.second) << answer;
    }
    // Three rounds of two calls repeat the same two addresses, and the set folds them together.
    std::set<std::string> targets;
    for (const ReceivedRequest& request : server.Requests()) {
        targets.insert(request.Target);
        EXPECT_EQ(request.Method, "GET");
        EXPECT_FALSE(request.Header("Authorization"));
    }
    EXPECT_EQ(targets, (std::set<std::string>{"//api/version", "//api/license_terms_version"}));
}

TEST_F(StartUpCallsTest, VerifyTokenSendsOnlyItsTwoHeaders) {
    SignIn("secret");
    Http().VerifyToken(Keep());
    EXPECT_TRUE(Await().Success);
    const ReceivedRequest request = Last();
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Target, "//api/users/verify_token");
    // The call posts no body, so it names no content type either.
    EXPECT_FALSE(request.Header("Content-Type"));
    EXPECT_EQ(request.Header("Authorization"), "Bearer secret");
    EXPECT_EQ(request.Header("client-version"), "7.8.9");
}

TEST_F(ClientHarness, ACallToAServerThatNeverAnswersFailsAfterTenSeconds) {
    Engine::Current().Install<HttpClient>(CreateCurlHttpClient());
    // The server's handler sets this flag while the test polls it, hence the atomic. It is
    // declared before the server so that it is destroyed after it.
    std::atomic<bool> asked = false;
    const ScriptedServer silent([&](Peer& peer) {
        peer.ReadUntil("\r\n\r\n");
        asked = true;
        peer.Hang();
    });
    ChangeSettings({{"ServersDev", ServerList(silent.Port())}});
    std::optional<ServerVersion> version;
    std::optional<HttpResponseResult> outcome;
    Registry().Http()->GetVersion([&](const auto& result, const auto& record) {
        outcome = result;
        version = record;
    });
    // Time is moved on only once the server has read the request, so what fails is an open call
    // waiting for its answer and not one still connecting.
    ASSERT_TRUE(PumpUntil([&] { return asked.load(); }));
    // The ten seconds are counted on the simulated clock: the call is still open after 9.9 and has
    // failed by 10.1, without a real wait of that length.
    Advance(9.9);
    EXPECT_FALSE(outcome);
    Advance(0.2);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->Success);
    EXPECT_EQ(outcome->StatusCode, -1);
    // A failed call hands over no record at all, unlike a good answer with members missing, which
    // gives the defaults.
    EXPECT_FALSE(version);
}

TEST_F(ClientHarness, WithoutAServerEveryCallFailsInItsCallbackAndSendsNothing) {
    auto& http = Engine::Current().Install<HttpClient>(std::make_unique<FakeHttpClient>());
    ChangeSettings({{"ServersDev", Json::array()}});
    std::vector<int> statuses;
    Registry().Http()->VerifyToken([&](const auto& result) { statuses.push_back(result.StatusCode); });
    Registry().Http()->SignIn({}, [&](const auto& result, const QSession& session) {
        statuses.push_back(result.StatusCode);
        EXPECT_EQ(session.AccessToken, "");
    });
    EXPECT_TRUE(statuses.empty()); // Not inside the call.
    // The callbacks come with a later frame, so a caller can finish its own work before it hears
    // of the failure. They keep the order of the calls and report -1, the same status as a call
    // that ran out of time.
    Step(2);
    EXPECT_EQ(statuses, (std::vector<int>{-1, -1}));
    EXPECT_TRUE(http.Requests().empty());
}

} // namespace
} // namespace qv::test
