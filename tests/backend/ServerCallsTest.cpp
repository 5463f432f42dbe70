#include "backend/hosts/HostService.h"
#include "backend/http/HttpWrapper.h"
#include "platform/net/FakeHttpClient.h"
#include "support/ClientHarness.h"

namespace qv::test {
namespace {

using namespace platform;

using ServerCallsTest = ClientHarness;

TEST_F(ServerCallsTest, TheHostIsTheLastDefaultServerElseTheFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"scheme": "http://", "host": "a", "port": 1}, {"host": "b"}])", "http://a:1/"},
        {R"([{"host": "a", "isDefault": true}, {"host": "b", "isDefault": true}, {"host": "c"}])", "b:0/"},
        {"[]", ""},
    };
    for (const auto& [servers, host] : cases) {
        Restart();
        ChangeSettings({{"ServersDev", Json::parse(servers)}});
        EXPECT_EQ(Registry().Host()->Host(), host);
    }
}

TEST_F(ServerCallsTest, AnAvatarReportIsAFormWithTheClientVersion) {
    auto& http = Engine::Current().Install<HttpClient>(std::make_unique<FakeHttpClient>());
    ChangeSettings({{"ClientVersion", "4.5.6"}});
    std::vector<bool> outcomes;
    for (const int status : {201, 204}) {
        http.Route("/api/reports/avatar", HttpResponse::Finished(status));
        Registry().Http()->ReportAvatar("me", "them", "Android",
                                        [&](const auto& result) { outcomes.push_back(result.Success); });
        Step(2);
    }
    EXPECT_THAT(outcomes, testing::ElementsAre(true, false));

    const HttpRequest& request = http.Requests().at(0);
    EXPECT_EQ(request.Method, HttpMethod::Post);
    EXPECT_EQ(request.Url, "http://127.0.0.1:4000//api/reports/avatar");
    EXPECT_EQ(request.Headers, (HttpFields{{"Authorization", "Bearer "}, {"client-version", "4.5.6"}}));
    EXPECT_EQ(request.Form,
              (HttpFields{{"reporter_id", "me"}, {"abuser_id", "them"}, {"reporter_platform", "Android"}}));
    EXPECT_EQ(request.ConnectTimeout, 5);
    EXPECT_EQ(request.Timeout, 10);
}

} // namespace
} // namespace qv::test
