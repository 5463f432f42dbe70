/*
 * Runs the product list manager against a scripted local server and game time that moves only as
 * the tests ask. The catalogue reaches the manager either from a fetch that is repeated until it
 * succeeds, or from the copy an earlier run left in the preferences; the lookups then read the
 * lists built from it. Owned skins take a separate path: a sign-in event schedules a request, and
 * its answer is stored in the preferences. Answers and stored copies must be set up before the
 * manager that will use them is asked for. The text tests need no catalogue, since they pass their
 * own items to static methods.
 */
#include "store/ProductListManager.h"
#include "store/StoreHarness.h"

#include "core/preferences/UserPreferenceManager.h"
#include "platform/ui/text/RichText.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These paths serve both to script an answer and to count requests, so a test can't script one
// address and count another.
constexpr const char* Products = "/api/purchase/products";
constexpr const char* Skins = "/api/skins/user_skins";

// The rows are picked for their edge cases. Booster b2 stands before b1 but has the higher
// priority number, so sorting must swap them, and b9 is hidden. Product id 10 occurs twice, first
// with a codename that no list holds. Product id 13 occurs twice, first with a category the search
// does not know. Tag 3 has a negative priority and so overtakes tag 1. Changing a row changes the
// expected orders and counts below.
constexpr const char* Catalogue = R"({
  "currency_packs": [{"id": "1", "codename": "chips_small", "chips": 1000}],
  "boosters": [{"id": "b2", "codename": "timed", "priority": 2, "duration": 72, "rating_bonus": 10},
               {"id": "b1", "codename": "counted", "priority": 1, "size": 5},
               {"id": "b9", "codename": "secret", "priority": 0, "hidden": true}],
  "products_packs": [{"id": "pp", "codename": "starter"}],
  "virtual_gifts": [{"id": "g1", "codename": "heart", "price_chips": 100}],
  "skins": [{"id": "s1", "codename": "card_back_red", "type": 2, "price_chips": 200}],
  "cups": [{"id": "c1", "codename": "spring", "name_en": "Spring", "name_ru": "Весна"}],
  "chat": [{"id": "ch", "codename": "hello", "type": 0}],
  "chat_tags": [{"id": "1", "codename": "faces", "type": "smiles"}, {"id": "2", "codename": "love", "type": "virtual_gifts"},
                {"id": "3", "codename": "more", "type": "smiles", "priority": -1}],
  "achievements": [{"id": "a1", "codename": "first_win"}],
  "products": [{"id": "10", "codename": "nothing", "category": "skin"},
               {"id": "10", "codename": "card_back_red", "category": "skin"},
               {"id": "11", "codename": "starter", "category": "products_packs"},
               {"id": "12", "codename": "spring", "category": "cup"},
               {"id": "13", "codename": "chips_small", "category": "gift"},
               {"id": "13", "codename": "chips_small", "category": "currency_pack"}]})";

class ProductListManagerTest : public StoreHarness {
protected:
    // Asks the registry on each call instead of keeping a reference, so a call made after
    // RestartClient() gets what the registry holds then.
    ProductListManager& Manager() { return *Registry().Products(); }
};

TEST_F(ProductListManagerTest, WithoutCacheOrNetworkNothingIsKnownAndTheFetchRepeatsEveryFiveSeconds) {
    // Scripted before the manager is asked for, so that its first fetch already meets the failure.
    server->Answer(Products, {.Status = 503, .Body = R"({"error": "down"})"});
    ProductListManager& products = Manager();
    // Without a catalogue the list getters return null, which differs from an empty list.
    // PoductDescriptions() returns a reference and has no null to give, so it is empty instead.
    EXPECT_EQ(products.Skins(), nullptr);
    EXPECT_EQ(products.Boosters(), nullptr);
    EXPECT_EQ(products.CurrencyPacks(), nullptr);
    EXPECT_EQ(products.Achievements(), nullptr);
    EXPECT_FALSE(products.ChatSmilesTags());
    EXPECT_THAT(products.PoductDescriptions(), IsEmpty());
    EXPECT_EQ(products.GetSkin("card_back_red"), nullptr);
    EXPECT_EQ(products.GetProductDescription("heart"), nullptr);
    EXPECT_EQ(products.GetProductDescriptionByProductId("10"), nullptr);
    EXPECT_EQ(products.GetCup("c1"), nullptr);

    // The first request is due at 0.2 + 1 = 1.2 s: 1.1 s falls short of it, and 1.1 + 0.15 = 1.25
    // s passes it.
    Advance(1.1);
    EXPECT_EQ(Asked(Products), 0) << "0.2 s and then 1 s after the start";
    Advance(0.15);
    Until([&] { return products.IsInvoking("UpdateProducts"); }); // The failure came and the retry waits.
    EXPECT_EQ(Asked(Products), 1);
    // The retry is due five seconds after the failure. 4.9 s stays below that, and the 0.15 s
    // added further down makes 5.05 s.
    Advance(4.9);
    EXPECT_EQ(Asked(Products), 1);
    // The answer is exchanged while the retry is still waiting, so the second request is the first
    // to receive the catalogue.
    server->ClearAnswer(Products);
    server->Answer(Products, {.Body = Catalogue});
    Advance(0.15);
    Until([&] { return products.Skins() != nullptr; });
    EXPECT_EQ(Asked(Products), 2);
    // Compares the raw text, line breaks and spacing included, so writing the parsed catalogue out
    // again in another layout would fail here.
    EXPECT_EQ(Preferences().GetServerProductList()->ToString(), Catalogue) << "stored as it came";
    // Thirty seconds are six retry periods, enough for a repeat that was left running to show
    // itself.
    Advance(30);
    EXPECT_EQ(Asked(Products), 2) << "no fetch after one has succeeded";
}

TEST_F(ProductListManagerTest, ACachedCatalogueServesAtOnceAndLookupsKeepToTheirLists) {
    // Stored before the restart, because the manager of the next run has to find it there.
    Preferences().SetServerProductList(ServerProductList(Catalogue));
    RestartClient(); // A later run of the client.
    // A stalled request brings no catalogue, so whatever the lookups below find must come from the
    // stored copy.
    server->Answer(Products, {.Do = server::ScriptedAnswer::Action::Stall});
    ProductListManager& products = Manager();
    ASSERT_NE(products.Skins(), nullptr) << "before any request";
    EXPECT_EQ(Asked(Products), 0);

    // Two of the three boosters: the hidden one is dropped when the list is built, so the lookup
    // by its id fails too.
    EXPECT_THAT(products.Boosters()->size(), 2u);
    std::vector<std::string> full;
    for (const ProductDescription& item : products.PoductDescriptions())
        full.push_back(item.Codename);
    // The full list joins currency packs, boosters, product packs and gifts in that order.
    // Priority sorts within a kind: counted has 1 and timed has 2.
    EXPECT_THAT(full, ElementsAre("chips_small", "counted", "timed", "starter", "heart"));
    // Compares addresses, not contents: a second call must return the same vector, so references
    // into it are not upset by asking again.
    EXPECT_EQ(&products.PoductDescriptions(), &products.PoductDescriptions()) << "built once";

    EXPECT_EQ(products.GetProductDescription("card_back_red"), nullptr) << "skins are not in the full list";
    EXPECT_EQ(products.GetProductDescription("spring"), nullptr) << "nor cups";
    EXPECT_EQ(products.GetProductDescription("hello"), nullptr) << "nor chat items";
    ASSERT_NE(products.GetProductDescription("heart"), nullptr);
    // The key differs from list to list. Skins, currency packs and products are looked up by
    // codename here; boosters, cups, gifts and achievements by id.
    EXPECT_EQ(products.GetSkin("card_back_red")->Id, "s1");
    EXPECT_EQ(products.GetBooster("b9"), nullptr) << "hidden";
    EXPECT_EQ(products.GetBooster("b2")->Codename, "timed");
    EXPECT_EQ(products.GetCup("c1")->Codename, "spring");
    EXPECT_EQ(products.GetUserVitrtualGift("g1")->Codename, "heart");
    EXPECT_EQ(products.GetCurrencyPack("chips_small")->Chips, 1000);
    EXPECT_EQ(products.GetAchievement("a1")->Codename, "first_win");
    // The codename starter belongs to a products pack with id pp and to a product with id 11. This
    // lookup must return the product.
    EXPECT_EQ(products.GetProduct("starter")->Id, "11");

    // By product id: the list of the product's category; a miss goes on to the next product of that id.
    EXPECT_EQ(products.GetProductDescriptionByProductId("10")->Codename, "card_back_red");
    // The pack itself exists and is in the full list, so the null comes from the category alone.
    EXPECT_EQ(products.GetProductDescriptionByProductId("11"), nullptr) << "products_packs is no category here";
    EXPECT_EQ(products.GetProductDescriptionByProductId("12")->Codename, "spring");
    // The second product with id 13 would match a currency pack, but the first one's category
    // stops the search before it. With id 10 the category is known and only the codename is
    // missing, so there the search goes on.
    EXPECT_EQ(products.GetProductDescriptionByProductId("13"), nullptr) << "an unknown category ends the search";
    EXPECT_EQ(products.GetProductDescriptionByProductId("99"), nullptr);

    const auto smiles = products.ChatSmilesTags();
    ASSERT_TRUE(smiles);
    ASSERT_EQ(smiles->size(), 2u);
    // The tag named more stands last in the catalogue, and its priority of -1 brings it in front
    // of faces, which gives none.
    EXPECT_EQ((*smiles)[0].Codename, "more") << "by priority";
    EXPECT_EQ(products.ChatGiftsTags()->size(), 1u);
    // The catalogue has no phrase tags, yet the list is there and empty. Only a missing catalogue
    // makes the tag lists themselves absent.
    EXPECT_THAT(*products.ChatPhrasesTags(), IsEmpty());
}

TEST_F(ProductListManagerTest, BoosterTextsShowDurationsInDays) {
    struct Case {
        int Duration;
        const char* Days;
    };
    // A positive duration is in hours and is cut down to whole days: 72 / 24 = 3, and 30 / 24 = 1.
    // A negative one is shown unchanged; dividing -5 would have given 0.
    for (const Case& c : {Case{72, "3"}, Case{30, "1"}, Case{0, "0"}, Case{-5, "-5"}}) {
        ProductDescription booster;
        booster.Duration = c.Duration;
        booster.RatingBonus = 15;
        booster.Size = 4;
        // The duration stands twice in the template, so replacing just the first occurrence would
        // fail. The percent sign after the second placeholder is plain text and must survive.
        EXPECT_EQ(
            ProductListManager::FillBoosterPlaceholders("%{duration} d, %{percent}%, %{size}x, %{duration}", booster),
            std::string(c.Days) + " d, 15%, 4x, " + c.Days)
            << c.Duration;
    }
}

TEST_F(ProductListManagerTest, ItemTextsAreTermsOfTheirCodename) {
    // The result is dropped: the text methods below are static, and this only has the registry
    // supply its manager before they run.
    Manager();
    Preferences().SetCurrentLanguage(QLanguage::English);
    ProductDescription booster;
    booster.Codename = "booster_timed";
    booster.Duration = 72;
    booster.RatingBonus = 10;
    // The 72 hours arrive as 3 days. The {0} stays because filling the booster placeholders
    // replaces only the %{...} names.
    EXPECT_EQ(ProductListManager::GetBoosterDescriptionLocalized(booster), "+10% rating for 3 days {0}")
        << "the boosters list puts the copy's detail in";
    // The same booster has a separate text as a gift, so the caller picks the method by where the
    // text is shown.
    EXPECT_EQ(ProductListManager::GetGiftBoosterNameLocalized(booster), "Rating +10% as a gift");
    ProductDescription pack;
    pack.Codename = "chips_small";
    EXPECT_EQ(ProductListManager::GetCurrencyPacksNameLocalized(pack), "A handful of chips");
    EXPECT_EQ(ProductListManager::GetGiftCurrencyPacksNameLocalized(pack), "Chips for a friend");
    ProductDescription skin;
    skin.Codename = "frame_gold";
    EXPECT_EQ(ProductListManager::GetSkinsNameLocalized(skin), "Gold frame");
    Achievement achievement;
    achievement.Codename = "streak_3";
    EXPECT_EQ(ProductListManager::GetAchievementDescriptionLocalized(achievement), "Win three games in a row");
}

TEST_F(ProductListManagerTest, NamesFollowTheLanguage) {
    ProductDescription cup;
    cup.NameRu = "Весна";
    cup.NameEn = "Spring";
    cup.NameKa = "გაზაფხული";
    cup.DescriptionEn = "For spring";
    Manager();
    struct Case {
        QLanguage Language;
        const char* Name;
    };
    // QLanguage::None gives an empty name; there is no fallback to one of the names that are
    // filled in.
    for (const Case& c : {Case{QLanguage::Russian, "Весна"}, Case{QLanguage::English, "Spring"},
                          Case{QLanguage::Georgian, "გაზაფხული"}, Case{QLanguage::None, ""}}) {
        Preferences().SetCurrentLanguage(c.Language);
        EXPECT_EQ(ProductListManager::GetNameLocalized(cup), c.Name);
        // The cup lookup on the instance and the static method must agree in each language.
        EXPECT_EQ(Manager().GetLocalizedCupName(cup), c.Name);
    }
    Preferences().SetCurrentLanguage(QLanguage::English);
    EXPECT_EQ(ProductListManager::GetDescriptionLocalized(cup), "For spring");

    // One text has a complete tag pair and the other a lone opening tag, so both forms must come
    // out as plain characters.
    cup.NameEn = "<color=red>Gold</color>";
    cup.DescriptionEn = "<size=300>";
    const std::string name = ProductListManager::GetNameLocalized(cup);
    EXPECT_EQ(name.find("<color"), std::string::npos) << "a catalogue name never makes tags: " << name;
    // Parses a text as rich text, checks that no span got a colour or a size, and joins the spans
    // into what a reader would see.
    const auto shown = [](const std::string& text) {
        std::string content;
        for (const platform::TextSpan& span : platform::ParseRichText(text)) {
            EXPECT_FALSE(span.TagColor || span.TagSize) << text;
            content += span.Content;
        }
        return content;
    };
    // The visible text equals the catalogue's name with its angle brackets, so the tags are
    // disarmed without losing characters.
    EXPECT_EQ(shown(name), cup.NameEn);
    EXPECT_EQ(shown(ProductListManager::GetDescriptionLocalized(cup)), "<size=300>");
}

TEST_F(ProductListManagerTest, EverySignInFetchesTheOwnedSkinsASecondLater) {
    server->Answer(Skins, {.Body = R"({"data": [{"skin_id": "s1", "series_num": 2}]})"});
    Manager();
    Advance(0.3); // The manager has subscribed by now.
    // Two sign-ins half a second apart. Their requests are due at 1.0 and 1.5 s, counted from the
    // first one.
    RaisePassed();
    Advance(0.5);
    RaisePassed();
    // 0.5 + 0.45 = 0.95 s, just before the first request is due. The next 0.1 s passes it, and
    // another 0.5 s passes the second, so a new sign-in neither cancels nor delays the one before.
    Advance(0.45);
    EXPECT_EQ(Asked(Skins), 0);
    Advance(0.1);
    Until([&] { return Asked(Skins) == 1; });
    Advance(0.5);
    Until([&] { return Asked(Skins) == 2; });
    // A counted request has only reached the server. Its answer is stored later, so this needs a
    // wait of its own.
    Until([&] { return Preferences().HasUserSkins(); });
    EXPECT_EQ(Preferences().UserSkins()->List.at(0).SeriesNum, 2);
}

TEST_F(ProductListManagerTest, AFailedOwnedSkinsRequestIsRepeatedAndTheStoredListStays) {
    // Stored before the failing request, so that a failure that overwrote or emptied the list
    // would be noticed.
    Preferences().SetUserSkins(UserSkinsDTO(R"({"data": [{"skin_id": "old"}]})"));
    server->Answer(Skins, {.Status = 500, .Body = "{}"});
    ProductListManager& products = Manager();
    Advance(0.3);
    RaisePassed();
    Advance(1.05);
    // A waiting retry shows that the failure has been handled; checking the stored list earlier
    // would prove nothing.
    Until([&] { return products.IsInvoking("UpdateUserSkins"); });
    EXPECT_EQ(Preferences().UserSkins()->List.at(0).SkinId, "old");
    // The owned-skins retry also waits five seconds, and 0.05 s takes the clock past it.
    Advance(5.05);
    Until([&] { return Asked(Skins) == 2; });
}

} // namespace
} // namespace qv::test
