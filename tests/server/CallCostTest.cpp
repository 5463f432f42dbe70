#include "platform/data/Json.h"
#include "platform/data/TempFolder.h"
#include "server/Api.h"
#include "server/Bank.h"
#include "server/DemoApi.h"
#include "server/Games.h"
#include "server/Store.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// The back end's calls over a store of `accounts` users, in-process: what each call costs the store, in rows read and
// statements run.
class Accounts {
public:
    explicit Accounts(int accounts)
        : api({.Version = "1"}, store, tokens, [] { return std::int64_t{1'700'000'000}; }),
          games([](const std::string&, const std::string&, const std::string&) {}, true, 0),
          bank(store, api.Demo()) {
        EXPECT_EQ(store.Open(folder.Path()), "");
        EXPECT_EQ(tokens.Open(folder.Path() / "secret"), "");
        games.SetBank(&bank);
        api.SetGames(games);
        // Every rating of one division, gold's second (1000 to 1099), many times over.
        store.Transaction([&] {
            for (int i = 0; i < accounts; ++i) {
                const server::User user = store.CreateUser("user" + std::to_string(i), "GEO");
                store.SetUserValue(user.Id, "rating", std::to_string(1000 + i % 100));
            }
        });
        asker = *store.FindUser(std::to_string(accounts / 2));
        store.SetUserValue(asker.Id, "rating", "1050"); // Amid its division.
    }

    // The store's work for one call.
    std::uint64_t Cost(const std::string& method, const std::string& target) {
        const std::size_t question = target.find('?');
        server::HttpCall call{method, target.substr(0, question),
                              question == std::string::npos ? "" : target.substr(question + 1),
                              {{"Authorization", "Bearer " + tokens.Issue(asker.Id, 1'700'000'000)}},
                              {}};
        const std::uint64_t before = store.Steps();
        const server::HttpAnswer answer = api.Handle(call);
        EXPECT_EQ(answer.Status, 200) << target << ": " << answer.Body;
        return store.Steps() - before;
    }

    // A rating game's end, paid out.
    std::uint64_t GameEnd() {
        const std::uint64_t before = store.Steps();
        EXPECT_TRUE(bank.Hold("g", asker.Id, server::Bank::RatingBet));
        bank.Settle("g", {{asker.Id, asker.Username, false, 1}, {"bot-1", "Bot", true, 2}, {"bot-2", "Bot", true, 3}},
                    server::Bank::RatingBet, true, Json::object());
        return store.Steps() - before;
    }

    TempFolder folder;
    server::Store store;
    server::Tokens tokens;
    server::Api api;
    server::Games games;
    server::Bank bank;
    server::User asker;
};

TEST(CallCost, TopsProfilesHallsJoinsAndGameEndsCostTheSameForAHundredAccountsAsForThreeThousand) {
    Accounts few(100), many(3000);
    const char* const calls[][2] = {
        {"GET", "/api/top"},
        {"GET", "/api/users/rating?id=7"},
        {"GET", "/api/users/rating_light?id=7"},
        {"GET", "/api/users/hall?league=3&division=1"},
        {"POST", "/api/rating_game/join"},
    };
    for (const auto& [method, target] : calls)
        EXPECT_EQ(many.Cost(method, target), few.Cost(method, target)) << target;
    EXPECT_EQ(many.GameEnd(), few.GameEnd());
}

TEST(CallCost, TheHallAndTheTopsKeepTheOrderOfTheRatingsAsTheyChange) {
    Accounts accounts(300);
    server::Store& store = accounts.store;
    const std::string& ann = accounts.asker.Id;
    const auto hall = [&] {
        server::HttpCall call{"GET", "/api/users/hall", "league=3&division=1",
                              {{"Authorization", "Bearer " + accounts.tokens.Issue(ann, 1'700'000'000)}}, {}};
        return Json::parse(accounts.api.Handle(call).Body);
    };
    const auto ratingsOf = [](const Json& rows) {
        std::vector<int> ratings;
        for (const Json& row : rows)
            ratings.push_back(Json::parse(row.get<std::string>())["rating"].get<int>());
        return ratings;
    };
    // A division's 300 members: its first ten, then ten on either side of the user.
    Json answer = hall();
    EXPECT_EQ(answer["division_size"], 300);
    EXPECT_EQ(ratingsOf(answer["top"]),
              (std::vector<int>{1099, 1099, 1099, 1098, 1098, 1098, 1097, 1097, 1097, 1096}));
    ASSERT_EQ(answer["segment"].size(), 21u);
    const std::size_t place = *store.Place(ann);
    EXPECT_EQ(answer["segment_first_rank"], static_cast<int>(place) - 10 + 1);
    EXPECT_EQ(Json::parse(answer["segment"][10].get<std::string>())["id"], ann);
    const std::vector<int> around = ratingsOf(answer["segment"]);
    EXPECT_TRUE(std::ranges::is_sorted(around, std::greater<>()));

    // Up to the division's head: the segment goes, the user heads the top; out of it, the user is in neither.
    store.SetUserValue(ann, "rating", "1099");
    answer = hall();
    // Among the equal ratings by id: user 100 has 1099 too.
    EXPECT_EQ(Json::parse(answer["top"][0].get<std::string>())["id"], "100");
    EXPECT_EQ(Json::parse(answer["top"][1].get<std::string>())["id"], ann);
    EXPECT_TRUE(answer["segment"].empty());
    store.SetUserValue(ann, "rating", "1200");
    answer = hall();
    EXPECT_EQ(answer["division_size"], 299);
    EXPECT_EQ(store.Place(ann), 0u);
    // A transaction that fails leaves the order as it was.
    EXPECT_THROW(store.Transaction([&] {
        store.SetUserValue(ann, "rating", "0");
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(store.Rating(ann), 1200);
    EXPECT_EQ(store.Place(ann), 0u);
}

} // namespace
} // namespace qv::test
