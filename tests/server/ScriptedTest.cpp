/*
 * Checks that the in-process back end answers a path as scripted and records what the client sent.
 * A test sets an answer, asks for the version and waits for the outcome that the callback leaves
 * in the fixture. Delays run on the engine's stepped clock, so the timing cases first wait until
 * the request is recorded and only then move time on.
 */
#include "server/ServerHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using Action = server::ScriptedAnswer::Action;

class ScriptedTest : public ServerHarness {
protected:
    // Asks for the version; the outcome, once it has come.
    std::optional<HttpResponseResult>& Ask() {
        // Clears the previous answer, which would otherwise end the next wait at once.
        outcome.reset();
        Http().GetVersion([this](const HttpResponseResult& result, const auto&) { outcome = result; });
        return outcome;
    }

    // Other managers ask for their own things meanwhile.
    std::size_t VersionRequests() const {
        return std::ranges::count(server->Requests(), "/api/version", &server::RecordedRequest::Path);
    }

    // A member and not a local of Ask, because the callback may write it long after Ask has
    // returned.
    std::optional<HttpResponseResult> outcome;
};

TEST_F(ScriptedTest, APathIsAnsweredAsTold) {
    server->Answer("/api/version", {.Status = 503, .Body = R"({"error":"down","code":10})"});
    const HttpResponseResult told = Await(Ask());
    EXPECT_EQ(told.StatusCode, 503);
    EXPECT_EQ(told.Error.Code, 10);

    server->Answer("/api/version", {.Do = Action::Drop});
    EXPECT_EQ(Await(Ask()).StatusCode, -1);

    server->Answer("/api/version", {.Body = R"({"data":{"version":"late"}})", .Delay = 2});
    Ask();
    // The count runs over the whole test: two requests were answered above, so this one is the
    // third.
    ASSERT_TRUE(PumpUntil([&] { return VersionRequests() == 3; }));
    // 1.9 s stays just short of the 2 s delay; the further 0.5 allowed below carries it past.
    Advance(1.9);
    EXPECT_FALSE(outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }, 0.5));
    EXPECT_EQ(ServerVersion(outcome->DataAsText.value_or("")).Version, "late");

    // Stalled past the server's own limit of a request: the client gives up after its 10 s.
    server->Answer("/api/version", {.Do = Action::Stall});
    Ask();
    ASSERT_TRUE(PumpUntil([&] { return VersionRequests() == 4; }));
    Advance(9.5);
    EXPECT_FALSE(outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }, 1));
    EXPECT_EQ(outcome->StatusCode, -1);
}

TEST_F(ScriptedTest, RequestsAreRecordedAsTheyCame) {
    QSession session;
    session.AccessToken = "tok";
    Preferences().SetSession(session);
    // Send waits for its answer before the version is asked for, which fixes the order of the two
    // records.
    Send([](HttpWrapper& http, ServerApi::ResultCallback done) { http.VerifyToken(done); });
    Await(Ask());
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Method, "POST");
    // Target keeps the doubled slash as sent, while Path has a single one.
    EXPECT_EQ(requests[0].Target, "//api/users/verify_token");
    EXPECT_EQ(requests[0].Path, "/api/users/verify_token");
    EXPECT_THAT(requests[0].Headers,
                testing::Contains(std::pair<std::string, std::string>("Authorization", "Bearer tok")));
    EXPECT_EQ(requests[1].Method, "GET");
    EXPECT_EQ(requests[1].Path, "/api/version");
}

} // namespace
} // namespace qv::test
