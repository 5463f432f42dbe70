/*
 * Checks how a finished or failed HTTP request is turned into a result with a success flag,
 * status, error, body and shortened URL, and what is logged on the way. Responses are built by
 * hand, so no request is sent.
 */
#include "core/records/HttpResponseResult.h"
#include "core/debug/QDebug.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace platform;
using Response = HttpResponseResult::Response;

// Results and logs keep only /api/version; scheme, host, port and query are dropped.
constexpr std::string_view Url = "https://host:4000/api/version?next=/a";

using HttpResponseResultTest = Harness;

TEST_F(HttpResponseResultTest, OnlyThreeStatusesSucceedAndTheRestCarryTheirError) {
    QDebug::SetSwitches(true);
    // A code in the body counts only on failure: status 200 with code 3 still gives 0. Status 204
    // is a failure here, and a body without a readable code gives -1.
    const struct {
        int Status;
        std::string Body;
        bool Success;
        int Code;
    } cases[] = {
        {200, R"({"code":3})", true, 0},    {201, "{}", true, 0},       {304, "", true, 0}, {204, "", false, -1},
        {401, R"({"code":10})", false, 10}, {500, "<html>", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Status);
        const HttpResponseResult result({Url, HttpRequestState::Finished}, Response{c.Status, ToBytes(c.Body)});
        EXPECT_EQ(result.Success, c.Success);
        EXPECT_EQ(result.Error.Code, c.Code);
        EXPECT_EQ(result.DataAsText, c.Body);
        EXPECT_EQ(result.Data, ToBytes(c.Body));
        EXPECT_EQ(result.Url, "/api/version");
        EXPECT_EQ(result.IsInvalidLoginAccreditation(), c.Status == 401);
        // The two bools must differ, so the line is logged exactly when the request failed.
        EXPECT_NE(Logs.Contains("StatusCode: " + std::to_string(c.Status) + ", DataAsText: " + c.Body), c.Success);
    }
}

TEST_F(HttpResponseResultTest, ARequestWithoutAWholeResponseHasNoStatusAndNoBody) {
    QDebug::SetSwitches(true);
    // The state outranks the response: a timed-out request with status 401 reports -1 and no login
    // error.
    for (const auto& result : {HttpResponseResult({Url, HttpRequestState::TimedOut}, Response{401, {}}),
                               HttpResponseResult({Url, HttpRequestState::Finished}, std::nullopt)}) {
        EXPECT_FALSE(result.Success || result.DataAsText || result.Data || result.IsInvalidLoginAccreditation());
        EXPECT_EQ(result.StatusCode, -1);
        EXPECT_EQ(result.Error.Error, "unknown");
    }
    EXPECT_THAT(Logs.Lines(LogLevel::Error),
                testing::ElementsAre("Error. HttpResponseResult: request not finished. AbsolutePath: /api/version",
                                     "Error. HttpResponseResult: responce is null. AbsolutePath: /api/version"));
}

} // namespace
} // namespace qv::test
