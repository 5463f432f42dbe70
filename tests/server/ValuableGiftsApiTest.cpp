/*
 * Tests gifts between two friends through the client's HTTP calls, with gifts planted directly
 * through the server's own gift interface. Ann and Bob share a relationship, and Eve stands
 * outside it to show what a stranger is refused. HTTP calls are made as the player last passed to
 * Act, so a test has to name the player before it asks for a history or obtains a gift. The tests
 * cover the history's order and privacy, the single payout of a gift, and the socket event that
 * tells both friends about it.
 */
#include "backend/records/FriendsListDTO.h"
#include "backend/records/PrivateChatMessages.h"
#include "server/GameClients.h"
#include "server/Store.h"
#include "server/ValuableGiftsApi.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

class ValuableGiftsApiTest : public GameClients {
protected:
    // The fixture keeps pointers to the players, so the references from SignUp must stay valid
    // while later players are added.
    ValuableGiftsApiTest() {
        ann = &SignUp("Ann");
        bob = &SignUp("Bob");
        eve = &SignUp("Eve");
        friends = server->Data().AddRelationship(ann->Session.UserId, bob->Session.UserId).Id;
    }

    // Empty when the request fails. The privacy checks rely on this to recognise a refused
    // history.
    std::optional<PrivateChatMessages> History(const std::string& relationshipId) {
        return Ask<PrivateChatMessages>(
                   [&](HttpWrapper& http, auto done) { http.FriendsGetMsgs(relationshipId, done); })
            .second;
    }

    std::pair<HttpResponseResult, std::optional<ValuableGift>> Obtain(const std::string& giftId) {
        return Ask<ValuableGift>([&](HttpWrapper& http, auto done) { http.ValuableGiftObtain(giftId, done); });
    }

    // The stored value is JSON text, and its number of entries is the count. A player with nothing
    // stored has none.
    int BoostersOf(const Player& player) {
        const auto stored = server->Data().UserValue(player.Session.UserId, "boosters");
        return stored ? static_cast<int>(Json::parse(*stored).size()) : 0;
    }

    // Reads the first relationship alone, which is enough because each player here has at most
    // one. -1 means no list or no relationship, and so cannot be mistaken for a counter of 0. It
    // leaves this player as the acting one, so call Act again before making requests for somebody
    // else.
    int GiftCounter(const Player& player) {
        Act(player);
        const auto list = Ask<FriendsListDTO>([](HttpWrapper& http, auto done) { http.FriendsList(done); }).second;
        return list && !list->AllRels.empty() ? list->AllRels.front().GiftCounter : -1;
    }

    Player* ann = nullptr;
    Player* bob = nullptr;
    Player* eve = nullptr;
    std::string friends;
};

TEST_F(ValuableGiftsApiTest, TheHistoryListsTheRelationshipsGiftsOldestFirstAndOnlyToItsUsers) {
    server::ValuableGiftsApi& gifts = server->ValuableGifts();
    // Status 3 is a gift still waiting. The last argument, 3600 against 60, puts the chips earlier
    // than the coffee, as the comparison of InsertedAt below requires.
    const std::string chips = gifts.Send(friends, bob->Session.UserId, "chips_small", 3, 3600);
    const std::string coffee = gifts.Send(friends, ann->Session.UserId, "coffee_cup", 3, 60);
    // A refused Send returns an empty id and adds no message, so the history below still holds
    // two.
    EXPECT_EQ(gifts.Send(friends, eve->Session.UserId, "coffee_cup"), "") << "a stranger sends nothing";
    EXPECT_EQ(gifts.Send(friends, bob->Session.UserId, "gift_heart"), "") << "not a valuable gift";

    Act(*ann);
    const auto history = History(friends);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->Messages.size(), 2u);
    const PrivateChatMessage& first = history->Messages[0];
    EXPECT_EQ(first.SpeakerId, bob->Session.UserId);
    EXPECT_EQ(first.ValuableGiftId, chips);
    ASSERT_TRUE(first.ValuableGift);
    EXPECT_EQ(first.ValuableGift->Status, ValuableGiftStatus::sended);
    EXPECT_EQ(first.ValuableGift->RecipientId, ann->Session.UserId);
    ASSERT_TRUE(first.ValuableGift->Product);
    EXPECT_EQ(first.ValuableGift->Product->Category, "currency_pack");
    EXPECT_EQ(first.ValuableGift->Product->Codename, "chips_small");
    EXPECT_LT(first.InsertedAt, history->Messages[1].InsertedAt);
    EXPECT_EQ(history->Messages[1].ValuableGiftId, coffee);
    EXPECT_EQ(history->Messages[1].ValuableGift->Product->Category, "coffee_cup");

    Act(*eve);
    EXPECT_FALSE(History(friends)) << "another pair's history";
    EXPECT_FALSE(History("999"));
}

TEST_F(ValuableGiftsApiTest, ARecipientObtainsAWaitingGiftOnceForItsChipsOrBooster) {
    server::ValuableGiftsApi& gifts = server->ValuableGifts();
    // A gift sent without a status waits to be obtained, while status 4 makes one that already
    // was. Ann's counter is therefore 2, for the chips and the booster, and Bob's is 1.
    const std::string chips = gifts.Send(friends, bob->Session.UserId, "chips_small");
    const std::string booster = gifts.Send(friends, bob->Session.UserId, "booster_counted");
    const std::string done = gifts.Send(friends, bob->Session.UserId, "coffee_cup", 4);
    const std::string toBob = gifts.Send(friends, ann->Session.UserId, "coffee_cup");
    EXPECT_EQ(GiftCounter(*ann), 2);
    EXPECT_EQ(GiftCounter(*bob), 1);

    // One attempt to obtain a gift, with the totals Ann must have after it, whoever made the
    // attempt.
    struct Claim {
        const char* Name;
        Player* By;
        std::string Id;
        bool Taken;
        int AnnChips;
        int AnnBoosters;
    };
    // Read instead of assumed, so the test does not depend on what a new player starts with.
    const int start = Chips(*ann);
    // The claims run in this order and their totals add up: the chips pack brings 1000 once, the
    // booster adds one entry, and no refusal moves either number. The id ending in "-77" begins
    // with the real relationship's id, unlike "nope", so the two fail at different points of the
    // lookup.
    const Claim claims[] = {
        {"the chips pack", ann, chips, true, start + 1000, 0},
        {"the same again", ann, chips, false, start + 1000, 0},
        {"the booster", ann, booster, true, start + 1000, 1},
        {"one obtained before", ann, done, false, start + 1000, 1},
        {"by its sender", ann, toBob, false, start + 1000, 1},
        {"by someone outside the pair", eve, toBob, false, start + 1000, 1},
        {"an id of no gift", ann, friends + "-77", false, start + 1000, 1},
        {"an id of no relationship", ann, "nope", false, start + 1000, 1},
    };
    for (const Claim& c : claims) {
        Act(*c.By);
        const auto [result, gift] = Obtain(c.Id);
        EXPECT_EQ(result.Success, c.Taken) << c.Name;
        if (c.Taken) {
            ASSERT_TRUE(gift) << c.Name;
            EXPECT_EQ(gift->Id, c.Id) << c.Name;
            EXPECT_EQ(gift->Status, ValuableGiftStatus::obtained) << c.Name;
            EXPECT_TRUE(gift->Obtained) << c.Name;
            EXPECT_GT(gift->UpdatedAt, ParseHelper::MinDate) << c.Name;
        }
        EXPECT_EQ(Chips(*ann), c.AnnChips) << c.Name;
        EXPECT_EQ(BoostersOf(*ann), c.AnnBoosters) << c.Name;
    }
    EXPECT_EQ(GiftCounter(*ann), 0);
    // The refused attempts by Ann and Eve have not used up Bob's gift, so he can still obtain it
    // below.
    EXPECT_EQ(GiftCounter(*bob), 1);

    Act(*bob);
    const auto [coffee, obtained] = Obtain(toBob);
    EXPECT_TRUE(coffee.Success) << "a coffee cup pays nothing but is obtained";
    EXPECT_EQ(GiftCounter(*bob), 0);
}

TEST_F(ValuableGiftsApiTest, ObtainingTellsBothFriendsThatTheListChanged) {
    const std::string chips = server->ValuableGifts().Send(friends, bob->Session.UserId, "chips_small");
    Connect(*ann);
    Connect(*bob);
    // Both must have joined the lobby before the gift is obtained, or the event would be sent
    // while one of them is not listening.
    for (Player* player : {ann, bob})
        ASSERT_FALSE(Request(*player, "lobby", "phx_join", Json::object()).is_null());
    Act(*ann);
    ASSERT_TRUE(Obtain(chips).first.Success);
    // Frames also holds other traffic, such as the replies to the joins, so the event's name picks
    // out the ones to count.
    const auto told = [](const Player& player) {
        return std::ranges::count_if(player.Frames, [](const Json& frame) {
            return frame.value("event", "") == "event:friends_list_changed";
        });
    };
    EXPECT_TRUE(PumpUntil([&] { return told(*ann) == 1 && told(*bob) == 1; }));
}

} // namespace
} // namespace qv::test
