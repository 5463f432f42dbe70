/*
 * Parses one sample server reply into the catalogue record and checks what its lists hold
 * afterwards: which entries are dropped, how the rest are ordered, and which category and field
 * values they carry. The same JSON literal feeds the first two tests, so changing an entry for one
 * of them can break the other. The later tests use small literals of their own for malformed input
 * and for the records of owned skins, boosters and a balance. The records are built straight from
 * text, with no harness or server involved.
 */
#include "backend/records/CurrencyDTO.h"
#include "backend/records/UserBoostersDTO.h"
#include "core/records/catalogue/ServerProductList.h"
#include "core/records/catalogue/UserSkinsDTO.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reduces a list to its codenames in list order, so that a single ElementsAre checks both which
// entries survived and how they were sorted.
std::vector<std::string> Codenames(const std::vector<ProductDescription>& items) {
    std::vector<std::string> names;
    for (const ProductDescription& item : items)
        names.push_back(item.Codename);
    return names;
}

// Keys in an order of their own, spaces and a null member: the stored text must keep all of it.
constexpr const char* Reply = R"({ "boosters": [
    {"id": "b3", "codename": "third", "priority": 3},
    {"id": "b1", "codename": "first", "priority": 1, "duration": 72, "rating_bonus": 10},
    {"id": "bh", "codename": "hidden", "priority": 0, "hidden": true},
    {"id": "b2", "codename": "second", "priority": 2, "size": 5}],
  "skins": [{"id": "s1", "codename": "frame_gold", "type": 3, "hidden": true, "series_max": 5, "series_sold": 5,
             "price_gems": 20, "name_en": null, "linked_skin": "back", "linked_group": 2, "default": null}],
  "virtual_gifts": [{"id": "g2", "codename": "rose", "priority": 2, "hidden": true, "tags": ["love"]},
                    {"id": "g1", "codename": "heart", "priority": 1, "tags": ["love", 7]}],
  "chat": [{"id": "c1", "codename": "hi", "type": 0, "priority": 2}, {"id": "c2", "codename": "wink", "type": 1},
           {"id": "c3", "codename": "odd", "type": 2}, {"id": "c4", "codename": "bye", "type": 0, "priority": 1},
           {"id": "c5", "codename": "gone", "type": 0, "hidden": true}],
  "products_packs": [{"id": "p1", "codename": "starter", "products_pack_items": [{"product_id": "x"}, {"product_id": "y"}]}],
  "currency_packs": [{"id": "m1", "codename": "chips_small", "chips": 1000}],
  "cups": [{"id": "cup1", "codename": "spring"}],
  "achievements": [{"id": "a1", "codename": "win", "group": 1, "has_progress": true}],
  "chat_tags": [{"id": "t2", "codename": "b", "type": "smiles", "priority": 2},
                {"id": "t1", "codename": "a", "type": "phrases", "priority": 1},
                {"id": "t3", "codename": "c", "type": "smiles", "hidden": true}],
  "products": [{"id": "7", "codename": "frame_gold", "category": "skin", "price_chips": 0, "extra": 1}] })";

TEST(CatalogueRecordsTest, ListsAreFilteredAndOrderedAsTheyAreParsed) {
    const ServerProductList catalogue(Reply);
    // The reply lists priorities 3, 1, 0 and 2. The entry with 0 is hidden and dropped, and the
    // others come out in ascending priority rather than in reply order.
    EXPECT_THAT(Codenames(catalogue.BoosterList), ElementsAre("first", "second", "third")) << "hidden one gone";
    EXPECT_THAT(Codenames(catalogue.VirtualGifts), ElementsAre("heart", "rose")) << "hidden gifts stay";
    EXPECT_THAT(Codenames(catalogue.SkinList), ElementsAre("frame_gold")) << "hidden skins stay";
    // Chat entries are split by type, 0 to phrases and 1 to smiles. Of the three with type 0,
    // "gone" is hidden, and "bye" (priority 1) goes ahead of "hi" (priority 2).
    EXPECT_THAT(Codenames(catalogue.ChatPhrases), ElementsAre("bye", "hi"));
    EXPECT_THAT(Codenames(catalogue.ChatSmiles), ElementsAre("wink")) << "type 2 is in neither list";
    // A fatal check, because the next line indexes the list. The hidden tag is dropped, and "a"
    // with priority 1 moves ahead of "b" with priority 2.
    ASSERT_EQ(catalogue.ChatTags.size(), 2u);
    EXPECT_EQ(catalogue.ChatTags[0].Codename, "a");
    EXPECT_FALSE(catalogue.FullList) << "the catalogue manager builds it";

    // None of these entries has a category in the reply, so the value has to come from the array
    // that held the entry.
    EXPECT_EQ(catalogue.BoosterList[0].Category, "booster");
    EXPECT_EQ(catalogue.ProductsPacksList[0].Category, "products_packs");
    EXPECT_EQ(catalogue.CurrencyPackList[0].Category, "currency_pack");
    EXPECT_EQ(catalogue.CupList[0].Category, "cup");
    EXPECT_EQ(catalogue.ChatSmiles[0].Category, "chat");
    EXPECT_THAT(catalogue.ProductsPacksList[0].ProductIds, ElementsAre("x", "y"));
    EXPECT_THAT(catalogue.VirtualGifts[0].Tags, ElementsAre("love")) << "only texts are tags";
    EXPECT_TRUE(catalogue.VirtualGifts[0].HasTag("love"));
    // A tag matches as a whole text; a prefix of one is not enough.
    EXPECT_FALSE(catalogue.VirtualGifts[0].HasTag("lov"));
    EXPECT_FALSE(catalogue.SkinList[0].HasTag("love"));
    EXPECT_THAT(catalogue.SkinList[0].ProductIds, IsEmpty());

    const ProductDescription& frame = catalogue.SkinList[0];
    EXPECT_EQ(frame.Type, 3);
    EXPECT_EQ(frame.SeriesMax, 5);
    EXPECT_EQ(frame.SeriesSold, 5);
    EXPECT_EQ(frame.PriceGems, 20);
    EXPECT_EQ(frame.LinkedSkin, "back");
    EXPECT_EQ(frame.LinkedGroup, 2);
    EXPECT_EQ(frame.NameEn, "") << "null is absent";
    EXPECT_FALSE(frame.Default) << "null is absent";
    // Indexes here refer to the sorted list: 0 is "first", the second entry of the reply, and 1 is
    // "second", the last entry of the reply.
    EXPECT_EQ(catalogue.BoosterList[0].Duration, 72);
    EXPECT_EQ(catalogue.BoosterList[0].RatingBonus, 10);
    EXPECT_EQ(catalogue.BoosterList[1].Size, 5);
    EXPECT_EQ(catalogue.CurrencyPackList[0].Chips, 1000);
    EXPECT_TRUE(catalogue.AchievementList[0].HasProgress);
    EXPECT_EQ(catalogue.AchievementList[0].Group, 1);
    ASSERT_EQ(catalogue.Products.size(), 1u);
    // Entries of "products" name their own category, and it is kept as sent. The unknown "extra"
    // key does no harm to the parse.
    EXPECT_EQ(catalogue.Products[0].Category, "skin");
    EXPECT_EQ(catalogue.Products[0].Id, "7");
}

TEST(CatalogueRecordsTest, TheStoredTextIsTheReplyAndParsesToTheSameLists) {
    const ServerProductList reply(Reply);
    // Writing the JSON anew from parsed fields would lose the spacing, the key order and the null
    // member, so this holds only if the original text itself is kept.
    EXPECT_EQ(reply.ToString(), Reply) << "byte for byte";
    const ServerProductList stored(reply.ToString());
    EXPECT_EQ(Codenames(stored.BoosterList), Codenames(reply.BoosterList));
    EXPECT_EQ(Codenames(stored.ChatPhrases), Codenames(reply.ChatPhrases));
    EXPECT_EQ(Codenames(stored.VirtualGifts), Codenames(reply.VirtualGifts));
    EXPECT_EQ(Codenames(stored.SkinList), Codenames(reply.SkinList));
}

TEST(CatalogueRecordsTest, MissingArraysAndBadTextGiveEmptyLists) {
    // In turn: an object without any of the arrays, text that is no JSON, a root of the wrong
    // kind, and members holding a number, null or an object where an array belongs. Construction
    // must not throw for any of them.
    for (const char* text : {"{}", "not json", "[]", R"({"skins": 5, "chat": null, "boosters": {}})"}) {
        const ServerProductList catalogue(text);
        EXPECT_THAT(catalogue.SkinList, IsEmpty()) << text;
        EXPECT_THAT(catalogue.ChatPhrases, IsEmpty()) << text;
        EXPECT_THAT(catalogue.ChatTags, IsEmpty()) << text;
        EXPECT_THAT(catalogue.BoosterList, IsEmpty()) << text;
        EXPECT_THAT(catalogue.Products, IsEmpty()) << text;
    }
}

TEST(CatalogueRecordsTest, OwnedSkinsBoostersAndBalances) {
    EXPECT_THAT(UserSkinsDTO(R"({"other": 1})").List, IsEmpty());
    const UserSkinsDTO skins(R"({"data": [{"skin_id": "40", "series_num": 3}, {"skin_id": "31"}]})");
    ASSERT_EQ(skins.List.size(), 2u);
    EXPECT_EQ(skins.List[0].SeriesNum, 3);
    EXPECT_EQ(skins.List[1].SkinId, "31");
    // The second skin has no series_num, so the field reads as 0.
    EXPECT_EQ(skins.List[1].SeriesNum, 0);
    // The literal ends with a space after the brace, which would vanish if the record rewrote its
    // JSON.
    EXPECT_EQ(UserSkinsDTO(R"({"data":[]} )").ToString(), R"({"data":[]} )");

    EXPECT_THAT(UserBoostersDTO("{}").List, IsEmpty());
    EXPECT_EQ(UserBoostersDTO(R"({"data": [{"id": "1"}, {"id": "2"}]})").List.size(), 2u);

    // Only the amount is sent; the other numbers must be 0 rather than left uninitialised.
    const CurrencyDTO balance(R"({"amount": 1500})");
    EXPECT_EQ(balance.Amount, 1500);
    EXPECT_EQ(balance.Diff, 0);
    EXPECT_EQ(balance.Seconds, 0);
    EXPECT_EQ(balance.Refill, 0);
    EXPECT_EQ(balance.Max, 0);
}

} // namespace
} // namespace qv::test
