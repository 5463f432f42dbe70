#include "server/GameClients.h"
#include "server/Store.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

// The demo back end counts places from 0, as the client expects: the best-rated user is first, not second.
class DemoRanksTest : public GameClients {};

TEST_F(DemoRanksTest, TheBestRatedUserStandsFirstAndTheNextSecond) {
    Player& best = SignUp("Best");
    Player& next = SignUp("Next");
    server->Data().SetUserValue(best.Session.UserId, "rating", "99000");
    server->Data().SetUserValue(next.Session.UserId, "rating", "98000");
    struct Case {
        Player* Who;
        int Place;
    };
    for (const Case c : {Case{&best, 1}, Case{&next, 2}}) {
        Act(*c.Who);
        const auto rating = Ask<UserRating>([](HttpWrapper& http, auto done) { http.GetRating(done); }).second;
        ASSERT_TRUE(rating);
        EXPECT_EQ(rating->TotalRank, c.Place);
        EXPECT_EQ(rating->DivisionRank, c.Place);
    }
}

} // namespace
} // namespace qv::test
