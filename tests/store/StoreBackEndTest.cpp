/*
 * Sends real client requests to a demo server and checks both the replies and the data the server
 * keeps. The helpers turn the callbacks into returned results, so a test reads as a sequence of
 * calls. Where a purchase would be a detour, tests write balances, gift preferences or owned skins
 * straight into the server's data. SignIn() fills UserId, the key for such writes, so it comes
 * before SetBalance() and before calls that need a session. The expected prices, ids and counts
 * rest on the demo seeds.
 */
#include "store/StoreHarness.h"

#include "core/records/catalogue/ServerProductList.h"
#include "server/Store.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

// The local back end's store calls in demo mode, over real loopback.
class StoreBackEndTest : public StoreHarness {
protected:
    StoreBackEndTest() : demo(&StartDemo(Folder.Path() / "demo")) {}

    HttpResponseResult BuySkin(const std::string& codename) {
        std::optional<HttpResponseResult> outcome;
        Http().PurchaseInternalSkin(codename, [&](const HttpResponseResult& result, bool) { outcome = result; });
        return Await(outcome);
    }

    HttpResponseResult BuyGift(const std::string& codename, const std::string& receiver, int count) {
        std::optional<HttpResponseResult> outcome;
        Http().PurchaseInternalGift(codename, receiver, count, false, false,
                                    [&](const HttpResponseResult& result, bool) { outcome = result; });
        return Await(outcome);
    }

    // Asks over HTTP rather than reading the stored value. Anything but "chips" is taken as gems,
    // and -1 marks a reply without a body. The std::string makes the comparison go by text and not
    // by pointer.
    int Balance(const char* currency) {
        const auto reply = currency == std::string("chips")
                               ? Ask<CurrencyDTO>([](HttpWrapper& h, auto done) { h.GetChips(done); })
                               : Ask<CurrencyDTO>([](HttpWrapper& h, auto done) { h.GetGems(done); });
        return reply.second ? reply.second->Amount : -1;
    }

    // Writes the balance as decimal text under UserId, which is empty until SignIn() has run.
    void SetBalance(const char* currency, int amount) {
        demo->Data().SetUserValue(UserId, currency, std::to_string(amount));
    }

    server::Server* demo;
};

std::vector<std::string> Codenames(const std::vector<ProductDescription>& items) {
    std::vector<std::string> names;
    for (const ProductDescription& item : items)
        names.push_back(item.Codename);
    return names;
}

TEST_F(StoreBackEndTest, TheCatalogueIsServedWithoutASessionAndHoldsTheSeeds) {
    const auto reply = Ask<ServerProductList>([](HttpWrapper& h, auto done) { h.GetProductsList(done); });
    ASSERT_TRUE(reply.second) << reply.first.StatusCode;
    const ServerProductList& c = *reply.second;
    EXPECT_EQ(c.CurrencyPackList.size(), 3u);
    EXPECT_THAT(Codenames(c.BoosterList), ElementsAre("booster_timed", "booster_counted")) << "hidden one gone";
    EXPECT_EQ(c.BoosterList[0].Duration, 72);
    EXPECT_EQ(c.BoosterList[1].Size, 5);
    int tables = 0, decks = 0, backs = 0, frames = 0;
    for (const ProductDescription& skin : c.SkinList) {
        tables += skin.Type == 0;
        decks += skin.Type == 1;
        backs += skin.Type == 2;
        frames += skin.Type == 3;
    }
    EXPECT_EQ(std::vector({tables, decks, backs, frames}), std::vector({3, 2, 4, 4}));
    EXPECT_EQ(c.CupList.size(), 3u);
    EXPECT_EQ(c.AchievementList.size(), 5u);
    EXPECT_EQ(c.VirtualGifts.size(), 6u);
    EXPECT_EQ(c.ChatTags.size(), 7u) << "three of phrases, two of smiles, two of gifts";
    EXPECT_EQ(c.ChatPhrases.size(), 10u);
    EXPECT_EQ(c.ChatSmiles.size(), 7u);
    EXPECT_FALSE(c.Products.empty());
}

TEST_F(StoreBackEndTest, ASkinIsBoughtWithGemsFirstAndOnlyOnce) {
    SignIn();
    const auto starter = Ask<UserSkinsDTO>([](HttpWrapper& h, auto done) { h.GetUserSkins(done); }).second;
    ASSERT_EQ(starter->List.size(), 2u) << "a new user owns a card back and a frame";
    EXPECT_EQ(starter->List[0].SkinId, "33");
    EXPECT_EQ(starter->List[1].SkinId, "43");
    EXPECT_EQ(starter->List[1].SeriesNum, 3);
    const int chips = Balance("chips");
    const int gems = Balance("gems");
    // The first skin takes 200 chips. The second, priced at 300 chips and 5 gems, takes the 5 gems
    // and leaves the chips alone.
    EXPECT_TRUE(BuySkin("card_back_red").Success);
    EXPECT_EQ(Balance("chips"), chips - 200);
    EXPECT_TRUE(BuySkin("card_back_classic").Success) << "300 chips and 5 gems";
    EXPECT_EQ(Balance("chips"), chips - 200) << "the gems price comes first";
    EXPECT_EQ(Balance("gems"), gems - 5);

    struct Case {
        const char* Codename;
        int Code;
    };
    // Low balances let the refusals be told apart: frame_silver fails with 11 for want of gems,
    // frame_wood with 6 for want of chips. card_back_red costs 200 and only 100 chips are left,
    // yet its code is 0, so owning the skin counts before the shortage.
    SetBalance("gems", 3);
    SetBalance("chips", 100);
    for (const Case& c : {Case{"card_back_red", 0}, Case{"card_back_standard", 0}, Case{"frame_gold", 0},
                          Case{"frame_silver", 11}, Case{"frame_wood", 6}, Case{"nothing", 0}}) {
        const HttpResponseResult result = BuySkin(c.Codename);
        EXPECT_FALSE(result.Success) << c.Codename;
        EXPECT_EQ(result.Error.Code, c.Code) << c.Codename;
    }
    EXPECT_EQ(Balance("gems"), 3) << "a refusal takes nothing";

    SetBalance("gems", 30);
    EXPECT_TRUE(BuySkin("frame_silver").Success);
    const auto owned = Ask<UserSkinsDTO>([](HttpWrapper& h, auto done) { h.GetUserSkins(done); }).second;
    // Purchases follow the two starter skins in buying order: index 2 is card_back_red, 3
    // card_back_classic and 4 frame_silver. The size check has to stop the test before those
    // indexes are read.
    ASSERT_EQ(owned->List.size(), 5u) << "the starter skins and three bought";
    EXPECT_EQ(owned->List[2].SeriesNum, 0) << "an unlimited skin has no number";
    EXPECT_EQ(owned->List[4].SkinId, "41");
    EXPECT_EQ(owned->List[4].SeriesNum, 3) << "the third of its series";
    // Fetched after the purchase, so SeriesSold includes it and equals the number the buyer got.
    // The named reply must outlive the iterator into its list.
    const auto catalogue = Ask<ServerProductList>([](HttpWrapper& h, auto done) { h.GetProductsList(done); });
    const auto silver =
        std::ranges::find(catalogue.second->SkinList, std::string("frame_silver"), &ProductDescription::Codename);
    ASSERT_NE(silver, catalogue.second->SkinList.end());
    EXPECT_EQ(silver->SeriesSold, 3);
}

TEST_F(StoreBackEndTest, AGiftCostsItsChipsTimesTheCountAndNeedsAReceiverWhoTakesGifts) {
    SignIn();
    SetBalance("chips", 1000);
    // Three flowers at 50 chips each take 150, so 1000 becomes 850.
    EXPECT_TRUE(BuyGift("gift_flower", "1", 3).Success);
    EXPECT_EQ(Balance("chips"), 850);
    struct Case {
        const char* Gift;
        const char* Receiver;
        int Count;
        int Status;
        int Code;
    };
    // User 2 is set to take no gifts, so the third case fails on the receiver alone. Counts 0 and
    // 11 are out of range, user 99 is not found, and two cups need 1000 of the 850 chips, which
    // gives code 6.
    demo->Data().SetUserValue("2", "virtual_gifts", "0");
    for (const Case& c : {Case{"gift_flower", "1", 0, 422, 0}, Case{"gift_flower", "1", 11, 422, 0},
                          Case{"gift_flower", "2", 1, 422, 0}, Case{"gift_flower", "99", 1, 404, 4},
                          Case{"gift_cup", "1", 2, 422, 6}, Case{"no_gift", "1", 1, 422, 0}}) {
        const HttpResponseResult result = BuyGift(c.Gift, c.Receiver, c.Count);
        EXPECT_EQ(result.StatusCode, c.Status) << c.Gift << " to " << c.Receiver << " x" << c.Count;
        EXPECT_EQ(result.Error.Code, c.Code) << c.Gift << " to " << c.Receiver << " x" << c.Count;
    }
    EXPECT_EQ(Balance("chips"), 850);
    EXPECT_TRUE(BuyGift("gift_cup", "1", 1).Success) << "500 of 850";
}

TEST_F(StoreBackEndTest, AFrameIsSetOnlyWhenOwnedFreeOrNone) {
    SignIn();
    struct Case {
        const char* SkinId;
        bool Set;
    };
    // The order matters: "-1" is the last accepted id, so it is the value the check after the loop
    // finds. "43" is the starter frame, "41" is frame_silver, not owned yet, and "33" is owned but
    // is a card back.
    for (const Case& c : {Case{"43", true}, Case{"-1", true}, Case{"41", false}, Case{"33", false},
                          Case{"nothing", false}, Case{"", false}}) {
        const auto [result, reply] = Ask<UserCurrentSkin>(
            [&](HttpWrapper& h, auto done) { h.SetCurrentAvatarFrame(c.SkinId, done); });
        EXPECT_EQ(result.Success, c.Set) << c.SkinId;
        if (c.Set) {
            ASSERT_TRUE(reply) << c.SkinId;
            EXPECT_EQ(reply->AvatarFrameId, c.SkinId);
            EXPECT_EQ(reply->UserId, UserId);
        }
    }
    EXPECT_EQ(demo->Data().UserValue(UserId, "avatar_frame"), "-1") << "refusals leave the last one set";
    // Replaces the owned list with frame 41 alone, without a purchase. The id refused in the loop
    // now passes, so ownership made the difference.
    demo->Data().SetUserValue(UserId, "skins", R"([{"skin_id": "41"}])");
    EXPECT_TRUE(Ask<UserCurrentSkin>([](HttpWrapper& h, auto done) { h.SetCurrentAvatarFrame("41", done); })
                    .first.Success);
    const auto profile = Ask<UserRating>([](HttpWrapper& h, auto done) { h.GetRating(done); }).second;
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->AvatarFrameId(), "41");
}

// SignIn() is left out on purpose of the test: even "-1", accepted for a signed-in user, answers
// 401 here.
TEST_F(StoreBackEndTest, StoreCallsNeedASession) {
    EXPECT_EQ(Ask<UserSkinsDTO>([](HttpWrapper& h, auto done) { h.GetUserSkins(done); }).first.StatusCode, 401);
    EXPECT_EQ(BuySkin("card_back_red").StatusCode, 401);
    EXPECT_EQ(Ask<UserCurrentSkin>([](HttpWrapper& h, auto done) { h.SetCurrentAvatarFrame("-1", done); })
                  .first.StatusCode,
              401);
    EXPECT_EQ(BuyGift("gift_box", "1", 1).StatusCode, 401);
}

} // namespace
} // namespace qv::test
