/*
 * Runs the libcurl client against servers on this machine and checks what arrives there, how
 * failures are told apart, and how time-outs, certificates, redirects and the cache behave.
 * LoopbackHttpServer answers whole requests and remembers them, while ScriptedServer writes raw
 * bytes for answers that are broken or never end. Send() leaves the answer in outcome, and Fetch()
 * pumps frames until it is there. Trust() puts a new client into the engine, so it has to come
 * before the requests that depend on it. The last test uses HttpCache alone, without a server.
 */
#include "platform/net/CurlHttpClient.h"
#include "platform/net/HttpCache.h"
#include "support/Harness.h"
#include "support/net/LoopbackHttpServer.h"
#include "support/net/PumpUntil.h"
#include "support/net/ScriptedServer.h"

#include <atomic>

namespace qv::test {

namespace {

using namespace platform;
using namespace std::string_literals;
using enum HttpRequestState;
using enum HttpMethod;
using testing::HasSubstr;

HttpResponse Answer(int status, std::string_view body = {}, HttpFields headers = {}) {
    HttpResponse response = HttpResponse::Finished(status, body);
    response.Headers = std::move(headers);
    return response;
}

HttpResponse AnswerOk(const ReceivedRequest&) {
    return Answer(200, "ok");
}

class CurlHttpClientTest : public Harness {
protected:
    CurlHttpClientTest() { Trust({}); }

    // The timeouts are fields of the client, so any that a test sets belong after this call.
    static void Trust(TlsTrust trust) { Engine::Current().Install<HttpClient>(CreateCurlHttpClient(trust)); }

    HttpRequestId Send(HttpRequest request) {
        // Clears the last answer first, so that it cannot be taken for the one to come.
        outcome.reset();
        return Service<HttpClient>().Send(request, [this](const HttpResponse& response) { outcome = response; });
    }

    HttpResponse Fetch(HttpRequest request) {
        Send(std::move(request));
        // The callback must not run inside Send(), even when the request is refused without going
        // out.
        EXPECT_FALSE(outcome);
        EXPECT_TRUE(PumpUntil([this] { return outcome.has_value(); }));
        // If the pump gave up, value() throws and the test ends here instead of reading an empty
        // result.
        return outcome.value();
    }

    void ExpectEndAfter(double seconds, HttpRequestState state) {
        // Stops one frame short to show that the request is still open, then takes that frame. For
        // 10 seconds it is unanswered at 10 - Frame and ended at 10. The status code is -1 even if
        // a status line had already come.
        Advance(seconds - Frame);
        EXPECT_FALSE(outcome);
        Step();
        EXPECT_EQ(outcome.value().State, state);
        EXPECT_EQ(outcome->StatusCode, -1);
    }

    std::optional<HttpResponse> outcome;
};

TEST_F(CurlHttpClientTest, EveryBodyReachesTheServerInItsShape) {
    const LoopbackHttpServer server(AnswerOk);
    const auto form = "application/x-www-form-urlencoded";
    // Each case gives the request, then the method, content type and body the server should see. A
    // GET drops its JSON body, and a POST without a payload has no content type, while an empty
    // form still names its own. Form fields keep their order, z before a, and are percent-encoded
    // as UTF-8: a space becomes %20, a plus %2B and я the two bytes %D1%8F.
    const std::tuple<HttpRequest, const char*, std::optional<std::string>, const char*> cases[] = {
        {{.Method = Get, .JsonBody = "{}"}, "GET", std::nullopt, ""},
        {{.Method = Post}, "POST", std::nullopt, ""},
        {{.Method = Post, .Form = HttpFields{}}, "POST", form, ""},
        {{.Method = Post, .Form = {{{"z", "a b&c=+"}, {"a", "я"}, {"m", ""}}}},
         "POST",
         form,
         "z=a%20b%26c%3D%2B&a=%D1%8F&m="},
        {{.Method = Post, .JsonBody = R"({"a":"я"})"}, "POST", "application/json", R"({"a":"я"})"},
    };
    for (auto [request, method, type, body] : cases) {
        // The double slash and the query must arrive as written, without any tidying of the path.
        request.Url = server.Url("//api/users?id=7");
        request.Headers = {{"Authorization", "Bearer abc"}, {"client-version", "1.2"}};
        EXPECT_EQ(Fetch(request).Text(), "ok");
        const ReceivedRequest received = server.Requests().back();
        EXPECT_EQ(std::tuple(received.Method, received.Header("Content-Type"), received.Body),
                  std::tuple(method, type, body));
        EXPECT_EQ(received.Target, "//api/users?id=7");
        EXPECT_EQ(received.Header("Authorization"), "Bearer abc");
        EXPECT_EQ(received.Header("client-version"), "1.2");
    }
}

TEST_F(CurlHttpClientTest, AFileGoesAsMultipartWithTheFormFields) {
    using Part = ReceivedRequest::Part;
    const LoopbackHttpServer server(AnswerOk);
    // The first picture holds a zero byte, line breaks and the two dashes that also begin a
    // multipart boundary, followed by 2 MiB of data. The s suffix keeps what stands after the zero
    // byte. The second picture is an empty file, which must still be sent as a part.
    for (const std::string& picture : {"\x89PNG\r\n\0--"s + std::string(2 << 20, '\xFF'), ""s}) {
        Fetch({.Method = Post,
               .Url = server.Url(),
               .File = {{"avatar", "avatar.png", ToBytes(picture)}},
               .Form = {{{"username", "Анна & Co"}}}});
        const ReceivedRequest received = server.Requests().back();
        EXPECT_THAT(received.Header("Content-Type").value(), testing::StartsWith("multipart/form-data; boundary="));
        // libcurl can add "Expect: 100-continue" to a large upload and then wait for the server's
        // go-ahead before sending the body.
        EXPECT_FALSE(received.Header("Expect"));
        // The file comes before the form fields, whose parts have an empty file name. Comparing
        // inside EXPECT_TRUE keeps 2 MiB of bytes out of a failure message.
        EXPECT_TRUE(received.Parts ==
                    (std::vector<Part>{{"avatar", "avatar.png", picture}, {"username", "", "Анна & Co"}}));
    }
}

TEST_F(CurlHttpClientTest, AnErrorStatusIsAFinishedRequestWithItsBody) {
    // The zero byte in the middle shows that the body is carried by its length and not cut like a
    // C string.
    const LoopbackHttpServer server([](auto&) { return Answer(401, "a\0b"s, {{"X-Reason", "expired"}}); });
    const HttpResponse response = Fetch({.Url = server.Url()});
    EXPECT_EQ(std::tuple(response.State, response.StatusCode, response.Text()), std::tuple(Finished, 401, "a\0b"s));
    // Header names are found whatever their case.
    EXPECT_EQ(FindHeader(response.Headers, "x-reason"), "expired");
}

TEST_F(CurlHttpClientTest, BrokenAndOversizedAnswersAreErrors) {
    // All cases run with a limit of 10 bytes. A stated length of 9 with only 3 bytes sent is
    // partial, a stated length of 11 is over the limit before any body comes, and 19 bytes without
    // a stated length go over it while being received. The redirect fails because it leads to
    // plain http.
    const std::pair<std::string, const char*> cases[] = {
        {"", "nothing"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", "partial"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n", "too large"},
        {"HTTP/1.1 200 OK\r\n\r\nof no stated length", "too large"},
        {"HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 0\r\n\r\n", "protocol"},
    };
    for (const auto& [answer, reason] : cases) {
        const ScriptedServer server([bytes = answer](Peer& peer) {
            // Takes in the request first, because closing a socket with unread data can reset the
            // connection and give another error than the expected one.
            peer.ReadUntil("\r\n\r\n");
            peer.Write(bytes);
        });
        const HttpResponse response = Fetch({.Url = server.Url("http"), .MaxResponseBytes = 10});
        // The bytes that did arrive, such as "cut", are not passed on with the error.
        EXPECT_EQ(std::tuple(response.State, response.StatusCode, response.Text()), std::tuple(Error, -1, ""));
        EXPECT_THAT(response.Error, HasSubstr(reason));
    }
}

TEST_F(CurlHttpClientTest, UnsafeRequestsNeverLeave) {
    const LoopbackHttpServer server(AnswerOk);
    std::string anyAddress = server.Url(); // Would reach the server, but is not a loopback address.
    anyAddress.replace(anyAddress.find("127.0.0.1"), 9, "0.0.0.0");
    EXPECT_THAT(Fetch({.Url = anyAddress}).Error, HasSubstr("unencrypted"));
    EXPECT_THAT(Fetch({.Url = "file:///etc/hostname"}).Error, HasSubstr("not valid"));
    // Sent as it is, the value would end its line and make "C: d" a header of its own.
    EXPECT_THAT(Fetch({.Url = server.Url(), .Headers = {{"A", "b\r\nC: d"}}}).Error, HasSubstr("line break"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CurlHttpClientTest, ARequestThatHangsEndsAtItsTime) {
    Service<HttpClient>().ConnectTimeout = 5;
    Service<HttpClient>().RequestTimeout = 10;
    const ScriptedServer halfway([](Peer& peer) {
        peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf");
        peer.Hang();
    });
    const HttpRequestId id = Send({.Url = halfway.Url("http")});
    // Half of the 8 promised bytes are in, so the connection stands and the 5-second limit no
    // longer applies; only the 10-second one can end the request. 0.5 is exact in a float, so ==
    // is fine.
    ASSERT_TRUE(PumpUntil([&] { return Service<HttpClient>().Progress(id) == 0.5f; }));
    ExpectEndAfter(10, TimedOut);

    // The connection is accepted but the TLS handshake is never answered. That still counts as
    // connecting, so the shorter limit ends it.
    const ScriptedServer noHandshake([](Peer& peer) { peer.Hang(); });
    Send({.Url = noHandshake.Url("https")});
    ExpectEndAfter(5, ConnectionTimedOut);
}

TEST_F(CurlHttpClientTest, CertificatesMustBeTrustedAndNameTheHost) {
    // The first argument is the subject alternative name and the second the common name. Without
    // arguments the certificate fits the server's address.
    const TestCertificate right, stranger, otherHost("DNS:other.test"), commonNameOnly("", "127.0.0.1");
    const TestCertificate bothNames("DNS:other.test", "127.0.0.1");
    // Served certificate, trusted certificate, and whether the request passes. From the fourth
    // case on the certificate itself is trusted but does not name the host where it counts: the
    // right address in the common name is not enough, with or without an alternative name beside
    // it.
    const std::tuple<const TestCertificate*, std::string, bool> cases[] = {
        {&right, right.Certificate, true},
        {&right, "", false},
        {&right, stranger.Certificate, false},
        {&otherHost, otherHost.Certificate, false},
        {&commonNameOnly, commonNameOnly.Certificate, false},
        {&bothNames, bothNames.Certificate, false},
    };
    for (const auto& [served, trusted, passes] : cases) {
        const LoopbackHttpServer server(AnswerOk, served);
        // A new client for every case, so no connection made under an earlier trust can be used
        // again.
        Trust({trusted});
        const HttpResponse response = Fetch({.Url = server.Url()});
        EXPECT_EQ(response.Text(), passes ? "ok" : "");
        EXPECT_THAT(response.Error, HasSubstr(passes ? "" : "certificate"));
        // A refused certificate ends the exchange before the request is sent, so the server has
        // seen none.
        EXPECT_EQ(server.Requests().size(), passes ? 1u : 0u);
    }
}

TEST_F(CurlHttpClientTest, ARedirectToAnotherServerGoesWithoutTheToken) {
    const TestCertificate certificate;
    Trust({certificate.Certificate});
    // Both servers share one trusted certificate and one host and differ only by port, which is
    // enough to count as another server. files is declared first because the handler of api refers
    // to it and must not outlive it.
    const LoopbackHttpServer files(AnswerOk, &certificate);
    const LoopbackHttpServer api([&](auto&) { return Answer(302, "", {{"Location", files.Url()}}); }, &certificate);
    EXPECT_EQ(Fetch({.Url = api.Url(), .Headers = {{"Authorization", "Bearer abc"}}}).Text(), "ok");
    EXPECT_FALSE(files.Requests().at(0).Header("Authorization"));
}

TEST_F(CurlHttpClientTest, TheCacheServesRevalidatesAndCanBeSwitchedOff) {
    std::atomic<int> served = 0;
    const LoopbackHttpServer server([&](const ReceivedRequest& request) {
        // The answer 304 does not raise the counter, so the number in a body tells which full
        // answer it came from.
        if (request.Header("If-None-Match") == "\"v1\"")
            return Answer(304);
        const char* control = request.Target == "/secret" ? "no-store" : "private, max-age=60";
        return Answer(200, std::to_string(++served), {{"ETag", "\"v1\""}, {"Cache-Control", control}});
    });
    const auto fetch = [&](HttpRequest request, const char* target = "/") {
        request.Url = server.Url(target);
        const HttpResponse response = Fetch(request);
        return std::to_string(response.StatusCode) + ":" + response.Text();
    };
    EXPECT_EQ(fetch({}), "200:1");
    // Still fresh for 60 seconds, so the cache answers and the counter stays at 1.
    EXPECT_EQ(fetch({}), "200:1");
    // A single frame of 60 seconds uses up the max-age. The next fetch asks the server again, gets
    // 304, and its body "1" comes from the cache.
    Step(1, 60);
    EXPECT_EQ(fetch({}), "304:1");
    EXPECT_EQ(fetch({.DisableCache = true}), "200:2");
    // A new body, 3, shows that the uncached request has neither stored its own answer, 2, nor
    // left the older one in place.
    EXPECT_EQ(fetch({}), "200:3");
    // An answer kept for one Authorization is not given to a request with another.
    EXPECT_EQ(fetch({.Headers = {{"Authorization", "Bearer another"}}}), "200:4");
    // An answer marked no-store is fetched each time, hence 5 and then 6.
    EXPECT_EQ(fetch({}, "/secret"), "200:5");
    EXPECT_EQ(fetch({}, "/secret"), "200:6");
}

TEST_F(CurlHttpClientTest, AFullCacheForgetsItsOldestAnswers) {
    // Room for two bodies of 10,000 bytes but not for three, so storing "c" pushes out "a".
    HttpCache cache(25'000);
    for (const char* url : {"a", "b", "c"}) {
        HttpResponse response = Answer(200, std::string(10'000, 'x'), {{"ETag", "1"}});
        cache.Update({.Url = url}, nullptr, response);
    }
    EXPECT_FALSE(cache.Find({.Url = "a"}));
    EXPECT_TRUE(cache.Find({.Url = "b"}));
    // An answer larger than the request's own limit is not served from the cache either.
    EXPECT_FALSE(cache.Find({.Url = "c", .MaxResponseBytes = 100}));
}

} // namespace

} // namespace qv::test
