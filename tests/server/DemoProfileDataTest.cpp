/*
 * Checks two things the demo server gives to profiles, a user's place by rating and the pictures
 * of the cups. Ratings are written straight into the server's store, and each player then asks for
 * the own profile through the client. For the cups, the client's catalogue is walked and every
 * picture it names is fetched and decoded.
 */
#include "server/GameClients.h"
#include "platform/graphics/ImageCodec.h"
#include "server/Store.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

// What the demo back end gives profiles: places counted from 0, as the client expects, and the cups' pictures.
class DemoProfileDataTest : public GameClients {};

// The best-rated user is first, not second.
TEST_F(DemoProfileDataTest, TheBestRatedUserStandsFirstAndTheNextSecond) {
    Player& best = SignUp("Best");
    Player& next = SignUp("Next");
    // The two ratings lie above those of the seeded users, so the places are 1 and 2 both overall
    // and in the division.
    server->Data().SetUserValue(best.Session.UserId, "rating", "99000");
    server->Data().SetUserValue(next.Session.UserId, "rating", "98000");
    struct Case {
        Player* Who;
        int Place;
    };
    for (const Case c : {Case{&best, 1}, Case{&next, 2}}) {
        // Makes this player the one the next call is sent for.
        Act(*c.Who);
        const auto rating = Ask<UserRating>([](HttpWrapper& http, auto done) { http.GetRating(done); }).second;
        ASSERT_TRUE(rating);
        EXPECT_EQ(rating->TotalRank, c.Place);
        EXPECT_EQ(rating->DivisionRank, c.Place);
    }
}

TEST_F(DemoProfileDataTest, EveryCupOfTheCatalogueHasAPictureTheBackEndServes) {
    const auto catalogue = Ask<ServerProductList>([](HttpWrapper& h, auto done) { h.GetProductsList(done); }).second;
    ASSERT_TRUE(catalogue);
    ASSERT_FALSE(catalogue->CupList.empty());
    const auto get = [&](const std::string& path) {
        return Send([&](HttpWrapper& http, ServerApi::ResultCallback done) {
            http.SendGetRequest(http.Host() + path, done, false);
        });
    };
    for (const ProductDescription& cup : catalogue->CupList) {
        EXPECT_EQ(cup.Image, "/cups/" + cup.Codename + ".png");
        const HttpResponseResult picture = get(cup.Image);
        ASSERT_TRUE(picture.Success) << cup.Codename;
        ASSERT_TRUE(picture.Data) << cup.Codename;
        EXPECT_TRUE(platform::DecodeImage(*picture.Data).Image) << cup.Codename;
    }
    // A name outside the catalogue must give 404, so the pictures above are not one answer to any
    // name.
    EXPECT_EQ(get("/cups/cup_unknown.png").StatusCode, 404);
}

} // namespace
} // namespace qv::test
