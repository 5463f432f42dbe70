/*
 * Fixes the timing rules of the fake HTTP client: answers come on a later frame and in order,
 * time-outs count unscaled time, and an aborted request ends once. Send() notes each answer's
 * state and its status with the body in two lists, which the tests compare after stepping.
 */
#include "platform/net/FakeHttpClient.h"
#include "platform/time/Clock.h"
#include "support/Fake.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace platform;
using enum HttpRequestState;
using testing::ElementsAre;
using testing::IsEmpty;

class HttpClientTest : public Harness {
protected:
    HttpRequestId Send(HttpRequest request) {
        return http.Send(std::move(request), [this](const HttpResponse& response) {
            states.push_back(response.State);
            answers.push_back(std::to_string(response.StatusCode) + response.Text());
        });
    }

    FakeHttpClient& http = Fake<FakeHttpClient>();
    std::vector<HttpRequestState> states;
    std::vector<std::string> answers;
};

TEST_F(HttpClientTest, AnswersComeOnALaterFrameInTheOrderGiven) {
    // Routes match by the start of the address. Both fit "/quick" and the longer one answers;
    // "slow" has no leading slash, fits neither and waits.
    http.Route("/", HttpResponse::Finished(404));
    http.Route("/quick", HttpResponse::Finished(200, "quick"));
    Send({.Url = "slow"});
    // Sent from a callback during the first step, "/quick" is answered in the second and not
    // within the same frame.
    http.Send({.Url = "/other"}, [this](const HttpResponse&) { Send({.Url = "/quick"}); });
    http.Send({.Url = "/nobody-listens"}, nullptr);
    Step();
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(http.Waiting(), ElementsAre("slow"));
    Step();
    EXPECT_TRUE(http.Respond("slow", HttpResponse::Finished(500, "late")));
    // The request already has its answer, so a second one is turned down.
    EXPECT_FALSE(http.Respond("slow", HttpResponse::Finished(200)));
    EXPECT_THAT(answers, ElementsAre("200quick"));
    Step(2);
    EXPECT_THAT(answers, ElementsAre("200quick", "500late"));
}

TEST_F(HttpClientTest, TimeOutsRunInUnscaledTime) {
    Service<Clock>().SetTimeScale(0);
    http.ConnectTimeout = 5;
    http.RequestTimeout = 10;
    Send({.Url = "silent"});
    Send({.Url = "hurried", .Timeout = 3});
    // Set after two requests have gone out; only the third one fails to connect.
    http.Reachable = false;
    Send({.Url = "unreachable"});
    // The waits add up: the ends fall at 3, 5 and 10 seconds after sending.
    for (const auto& [wait, state] : {std::pair{3, TimedOut}, {2, ConnectionTimedOut}, {5, TimedOut}}) {
        Advance(wait - Frame);
        EXPECT_THAT(states, IsEmpty());
        Step();
        EXPECT_THAT(std::exchange(states, {}), ElementsAre(state));
    }
    EXPECT_THAT(answers, ElementsAre("-1", "-1", "-1"));
}

TEST_F(HttpClientTest, AStallIsNotHeldAgainstTheServer) {
    Send({.Url = "slow", .Timeout = 3});
    // One frame of 600 seconds must not use up the 3-second limit, since the client had no chance
    // to look for an answer meanwhile.
    Step(1, 600);
    http.Respond("slow", HttpResponse::Finished(200));
    Step();
    EXPECT_THAT(states, ElementsAre(Finished));
}

TEST_F(HttpClientTest, AnAbortedRequestEndsOnceEvenWhenItsAnswerHasCome) {
    http.Route("", HttpResponse::Finished(200));
    HttpRequestId second = 0;
    // Runs in the frame in which the second answer is due as well. The abort wins, and the later
    // Abort() of the same id adds nothing.
    http.Send({}, [&](const HttpResponse&) { http.Abort(second); });
    second = Send({});
    Step();
    http.Abort(second);
    Step();
    EXPECT_THAT(states, ElementsAre(Aborted));
}

} // namespace
} // namespace qv::test
