/*
 * Checks over HTTP which avatar reports the back end stores and which it refuses. Two users sign
 * in, and reports go out with whichever session was stored last. The tests then compare the
 * answers with what ReportsOn reads straight from the server's data, so a refusal that still
 * stored a report on Boris would show.
 */
#include "server/ReportsApi.h"
#include "server/ServerHarness.h"

namespace qv::test {
namespace {

using namespace platform;

// The avatar report of the profile popups, as the client sends it, over real loopback.
class ReportsApiTest : public ServerHarness {
protected:
    ReportsApiTest() {
        // SignInDevice replaces the stored session, so Ann has to sign in last to be the bearer.
        boris = SignInDevice("boris-device").UserId;
        ann = SignInDevice("ann-device").UserId; // The session the client's calls carry.
    }

    HttpResponseResult Report(const std::string& reporter, const std::string& abuser,
                              const std::string& platform = "Android") {
        return Send([&](HttpWrapper& http, ServerApi::ResultCallback done) {
            http.ReportAvatar(reporter, abuser, platform, std::move(done));
        });
    }

    std::string ann, boris;
};

TEST_F(ReportsApiTest, TheBearerReportsAnotherUsersPictureOnceWhateverTheTimes) {
    EXPECT_TRUE(Report(ann, boris).Success);
    EXPECT_TRUE(Report(ann, boris, "IPhonePlayer").Success);
    const Json reports = server::ReportsApi::ReportsOn(server->Data(), boris);
    // The second report updates the first: one entry remains, with the later platform.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["reporter_id"], ann);
    EXPECT_EQ(reports[0]["reporter_platform"], "IPhonePlayer");
    EXPECT_TRUE(server::ReportsApi::ReportsOn(server->Data(), ann).empty());
}

TEST_F(ReportsApiTest, AReportInAnothersNameOfNobodyOrOfOneselfIsRefused) {
    struct Case {
        std::string Reporter;
        std::string Abuser;
        std::string Platform;
        int Status;
        int Code;
    };
    // The first case is also a report on oneself, yet expects 403 and not 422: the reporter is
    // checked against the session first.
    const Case cases[] = {
        {boris, boris, "Android", 403, 0}, // in Boris's name, with Ann's session
        {ann, "999", "Android", 404, 4},   // no such user
        {ann, ann, "Android", 422, 0},     // oneself
        {ann, boris, "", 422, 0},          // no platform
        {ann, boris, std::string(40, 'x'), 422, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Reporter + " " + test.Abuser + " '" + test.Platform + "'");
        const HttpResponseResult refused = Report(test.Reporter, test.Abuser, test.Platform);
        EXPECT_EQ(refused.StatusCode, test.Status);
        EXPECT_EQ(refused.Error.Code, test.Code);
    }
    EXPECT_TRUE(server::ReportsApi::ReportsOn(server->Data(), boris).empty());

    // Comes last, since the cases above need Ann's session.
    Preferences().SetSession({});
    EXPECT_EQ(Report(ann, boris).StatusCode, 401);
}

} // namespace
} // namespace qv::test
