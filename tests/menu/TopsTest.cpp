/*
 * Checks the tops popup against scripted answers, so the counts, places and texts on screen can be
 * traced to values in the JSON. Temporary and Answer build the reply, Open scripts it before the
 * menu loads and signs in, Show opens the popup and Activate draws one view. Requests are limited
 * to one in 30 seconds, failures included, which is why the first test moves game time so
 * carefully. The table-driven tests either reopen the menu for each case or feed new data to the
 * same view.
 */
#include "MenuFixture.h"
#include "accounts/AuthManager.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"
#include "menu/tops/Top20Popup.h"
#include "platform/text/Localization.h"
#include "server/ServerHarness.h"
#include "store/ProductListManager.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

constexpr const char* TopPath = "/api/top";

// A list entry is the signed-in user's own when its id equals the one given to Open.
Json Profile(const std::string& id, const std::string& name, int rating = 1500) {
    return {{"id", id}, {"username", name}, {"rating", rating}, {"league", 4}, {"country", "GEO"}};
}

// Each profile of the lists goes as a string, as the back end sends it. A temporary top of one day from 2026-12-01,
// or a long one that ends in 2099, with `listed` users, the first of them "u1".
Json Temporary(int days, int listed, int rank, std::vector<std::string> rewards = {"0", "0", "0"}) {
    // The two lists run in parallel, best first: u1 is "Playerb" ('a' + 1) with 99 points, u2 is
    // "Playerc" with 98.
    Json users = Json::array(), scores = Json::array();
    for (int i = 1; i <= listed; ++i) {
        users.push_back(WriteJson(Profile("u" + std::to_string(i), "Player" + std::string(1, static_cast<char>('a' + i)))));
        scores.push_back(100 - i);
    }
    // `days` only chooses between the two ends, so 30 gives the one in 2099. `rank` counts from 0,
    // with -1 for a user who is not ranked, and the score of 7 belongs to the signed-in user, not
    // to the list.
    return {{"started_at", "2026-12-01T00:00:00"},
            {"finished_at", days == 1 ? "2026-12-02T00:00:00" : "2099-12-31T00:00:00"},
            {"score", 7},
            {"rank", rank},
            {"completed", false},
            {"reward_1_id", rewards[0]},
            {"reward_2_id", rewards[1]},
            {"reward_3_id", rewards[2]},
            {"user_list", users},
            {"score_list", scores}};
}

// With `top20` 0 the rating list is present but empty. Ratings fall from 2999, so the entries are
// already in order of place. Profiles are strings inside the JSON, while the temporary tops are
// plain objects.
std::string Answer(int top20, Json temporary) {
    Json rating = Json::array();
    for (int i = 1; i <= top20; ++i)
        rating.push_back(WriteJson(Profile("u" + std::to_string(i), "Player" + std::to_string(i), 3000 - i)));
    return WriteJson(Json{{"data", {{"rating_top_20", rating}, {"temporary_tops", std::move(temporary)}}}});
}

// The tops popup of the menu against the scripted back end over loopback.
class TopsTest : public MenuFixture<ServerHarness> {
protected:
    // The session is stored before the menu loads, so the menu signs in without any input. This
    // user's id need not match the `ownId` of Open: the views take the own user from the record
    // supplied there.
    TopsTest() {
        const server::User user = server->Data().CreateUser("Ann");
        StoreSession(user.Id, server->TokenFor(user.Id));
        Service<Localization>().SetCurrentLanguage("English");
    }

    // Signs in as `ownId`, whose cached record has `extra`, and waits for the first fetch.
    void Open(const std::string& answer, const std::string& ownId = "me", Json extra = Json::object()) {
        // The answers and the cached record must be in place before LoadMenu, because signing in
        // fetches at once. Keys in `extra` replace the defaults.
        server->Answer(TopPath, {.Body = answer});
        Json own = {{"id", ownId}, {"username", "Ann"}, {"total_rank", 57}};
        own.update(extra);
        Preferences().SetUserRating(UserRating(WriteJson(own)));
        // The menu's own-profile block asks for the profile too: the same record.
        server->Answer("/api/users/rating", {.Body = WriteJson(Json{{"data", own}})});
        LoadMenu();
        ASSERT_TRUE(PumpUntil([] { return Managers::Instance()->Auth()->IsAuthorized(); }));
        ASSERT_TRUE(PumpUntil([&] { return !RequestsTo(TopPath).empty(); })) << "the sign-in fetches the tops";
        Step(5);
    }

    Top20Popup& Tops() { return *PopupController::Instance->GetPopup(PopupType::Tops)->GetComponent<Top20Popup>(); }
    void Show() {
        Press("Canvas/Home/Container/Buttons/Tops");
        Step(20);
    }
    // Shows one view and runs its delayed drawing.
    void Activate(Component& view) {
        view.GetGameObject().SetActive(false);
        view.GetGameObject().SetActive(true);
        Advance(0.05);
    }
    // Packs the two values that change when the own row appears: the height offset goes into x and
    // the anchored y into y, as in the ViewRect of the cases.
    Vector2 Rect(const Ref<RectTransform>& rect) { return {rect->SizeDelta.y, rect->AnchoredPosition.y}; }
};

TEST_F(TopsTest, OneRequestIn30SecondsWhateverAsksForIt) {
    Open(Answer(20, Json::array()));
    ASSERT_EQ(RequestsTo(TopPath).size(), 1u);
    Show();
    PopupController::Instance->HideImmediatelyPopup(PopupType::Tops);
    Advance(10);
    Show();
    Step(10);
    EXPECT_EQ(RequestsTo(TopPath).size(), 1u) << "within 30 s of the last";
    EXPECT_TRUE(Logs.Contains("UpdateTops delta time: "));
    // 10 + 21 s puts the next call past the 30 s limit.
    Advance(21);
    Tops().UpdateTops();
    ASSERT_TRUE(PumpUntil([&] { return RequestsTo(TopPath).size() == 2; }));

    // A failure holds the next request back as well.
    server->Answer(TopPath, {.Status = 500, .Body = R"({"error":"x"})"});
    // 31 s after the second request a third is sent and answered with 500. The limit then counts
    // from that failed request, so a call 5 s later sends nothing and the count stays at 3.
    Advance(31);
    Tops().UpdateTops();
    ASSERT_TRUE(PumpUntil([&] { return RequestsTo(TopPath).size() == 3; }));
    Advance(5);
    Tops().UpdateTops();
    Step(10);
    EXPECT_EQ(RequestsTo(TopPath).size(), 3u);
}

TEST_F(TopsTest, TheOwnRowShowsOnlyForAUserOutsideTheTop20) {
    struct Case {
        std::string OwnId;
        bool OwnRow;
        Vector2 ViewRect; // Height offset and y.
    };
    // u7 is among u1 to u20 and "me" is not. The own row takes 64 from the height of the list
    // (-112 to -176) and moves it up by half of that (-56 to -24).
    const Case cases[] = {{"u7", false, {-112, -56}}, {"me", true, {-176, -24}}};
    for (const Case& c : cases) {
        Open(Answer(20, Json::array()), c.OwnId);
        Show();
        Top20View& view = *Tops().Top20View;
        Activate(view);
        EXPECT_EQ(view.Top20Scroller->Items().size(), 20u);
        EXPECT_EQ(view.Top20Scroller->Items()[19].Place, 20);
        EXPECT_EQ(view.MainItem->GetGameObject().ActiveSelf(), c.OwnRow) << c.OwnId;
        EXPECT_EQ(Rect(view.ViewRect), c.ViewRect) << c.OwnId;
        if (c.OwnRow) {
            EXPECT_EQ(view.MainItem->Place->GetText(), "58") << "the total rank counts from 0";
            EXPECT_EQ(view.MainItem->Username->GetText(), "Ann");
        }
        // The first visible cells are made on demand and named by index.
        EXPECT_EQ(view.Top20Scroller->Scroller->ActiveCells().front()->GetGameObject().Name(), "Cell Top20 0");
    }
}

TEST_F(TopsTest, TheTemporaryTopsShowTheirPlacesTheRestAndTheOwnRow) {
    struct Case {
        const char* Name;
        int Listed;
        int Rank;
        std::string OwnId;
        int PlaceCells;
        std::size_t Rows;
        bool OwnRow;
        Vector2 ViewRect;
    };
    // The first three listed users get place cells and the rest get rows: 8 listed give 3 cells
    // and 5 rows, 2 listed give 2 cells and no rows. The own row appears for a ranked user who is
    // not in the list, which leaves out rank -1 and u5, and it takes 64 from the list as in the
    // top 20.
    const Case cases[] = {
        {"two listed", 2, 5, "me", 2, 0, true, {-64, 32}},
        {"not ranked", 6, -1, "me", 3, 3, false, {0, 0}},
        {"listed", 6, 4, "u5", 3, 3, false, {0, 0}},
        {"ranked below", 8, 30, "me", 3, 5, true, {-64, 32}},
    };
    for (const Case& c : cases) {
        Open(Answer(0, Json::array({Temporary(30, c.Listed, c.Rank), Temporary(1, c.Listed, c.Rank)})), c.OwnId);
        Show();
        for (TopTempView* view : {Tops().TopMonthlyView.Get(), Tops().TopDailyView.Get()}) {
            Activate(*view);
            int on = 0;
            for (const auto& item : view->Items)
                on += item->GetGameObject().ActiveSelf() ? 1 : 0;
            EXPECT_EQ(on, c.PlaceCells) << c.Name;
            EXPECT_EQ(view->TopTempScroller->Items().size(), c.Rows) << c.Name;
            EXPECT_EQ(view->MainItem->GetGameObject().ActiveSelf(), c.OwnRow) << c.Name;
            EXPECT_EQ(Rect(view->ViewRect), c.ViewRect) << c.Name;
            if (c.OwnRow) {
                EXPECT_EQ(view->MainItem->Rank->GetText(), std::to_string(c.Rank + 1)) << c.Name;
                EXPECT_EQ(view->MainItem->Score->GetText(), "+7") << c.Name;
            }
            if (c.Rows > 0) {
                // Row 0 is the fourth entry of user_list, u4, because the first three went to the
                // place cells.
                const TopTempCellData& first = view->TopTempScroller->Items()[0];
                EXPECT_EQ(first.Place, 4) << "the list starts at the fourth place";
                EXPECT_EQ(first.Main, c.OwnId == "u4") << c.Name;
            }
        }
    }
}

TEST_F(TopsTest, TheMonthTabShowsTheMonthAndTheCountdownRuns) {
    Open(Answer(0, Json::array({Temporary(30, 3, 0), Temporary(1, 3, 0)})), "u1");
    Show();
    TopTempView& month = *Tops().TopMonthlyView;
    Activate(month);
    EXPECT_EQ(month.TabTitle->GetText(), "December");
    EXPECT_THAT(month.Title->GetText(), testing::HasSubstr("December 2026"));
    EXPECT_FALSE(month.Timer->lblTimer->GetText().empty());
    EXPECT_EQ(month.Items[0]->Username->GetText(), "Playerb");
    EXPECT_EQ(month.Items[0]->Score->GetText(), "+99");

    // The service and the preference are both switched, and the view is activated again because
    // its texts are set when it draws.
    Service<Localization>().SetCurrentLanguage("Russian");
    Preferences().SetCurrentLanguage(QLanguage::Russian);
    Activate(month);
    EXPECT_EQ(month.TabTitle->GetText(), "Декабрь");
}

TEST_F(TopsTest, WithoutADailyTopTheDayViewDrawsNothing) {
    Open(Answer(3, Json::array({Temporary(30, 4, 1)})));
    Show();
    TopTempView& day = *Tops().TopDailyView;
    EXPECT_FALSE(day.HasTop());
    EXPECT_TRUE(Tops().TopMonthlyView->HasTop());
    Activate(day);
    for (const auto& item : day.Items)
        EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    EXPECT_FALSE(day.MainItem->GetGameObject().ActiveSelf());
    EXPECT_TRUE(day.TopTempScroller->Items().empty());
    EXPECT_EQ(day.Timer->lblTimer->GetText(), "");

    // Drawn empty when the delayed drawing finds none.
    day.UpdateData();
    for (const auto& reward : day.Rewards)
        EXPECT_FALSE(reward->GetGameObject().ActiveSelf());
}

TEST_F(TopsTest, ThePrizesFollowTheNumberOfIdsAndTheProductsCategory) {
    // The tops name products by id; the catalogue finds them by code name in their category's list.
    server->Answer("/api/purchase/products", {.Body = R"({
      "currency_packs": [{"id": "1", "codename": "mixed", "chips": 5000, "gems": 40},
                         {"id": "2", "codename": "chips_pack", "chips": 25000}],
      "boosters": [{"id": "3", "codename": "x2"}],
      "cups": [{"id": "4", "codename": "spring"}],
      "skins": [{"id": "5", "codename": "red", "type": 2}],
      "products": [{"id": "p1", "codename": "mixed", "category": "currency_pack"},
                   {"id": "p2", "codename": "chips_pack", "category": "currency_pack"},
                   {"id": "p3", "codename": "x2", "category": "booster"},
                   {"id": "p4", "codename": "spring", "category": "cup"},
                   {"id": "p5", "codename": "red", "category": "skin"}]})"});
    Open(Answer(0, Json::array({Temporary(30, 3, 0)})));
    // Products are fetched and awaited first, because a prize is resolved through the catalogue:
    // p1 leads to the codename "mixed" in the category currency_pack, and that to the pack with
    // 5000 chips and 40 gems.
    Managers::Instance()->Products()->UpdateProducts();
    ASSERT_TRUE(PumpUntil([] { return !Managers::Instance()->Products()->PoductDescriptions().empty(); }));
    Show();
    TopTempView& month = *Tops().TopMonthlyView;

    struct Case {
        std::vector<std::string> Ids;
        std::array<bool, 3> Shown;
        std::array<bool, 2> Separators;
    };
    // One to three ids fill the slots in order; none or four hide everything. Separators follow
    // the number of ids, not the prizes found: in the last case p5, a skin, and an unknown id
    // leave their slots hidden, yet both separators show.
    const Case cases[] = {
        {{"p1"}, {true, false, false}, {false, false}},
        {{"p1", "p2"}, {true, true, false}, {true, false}},
        {{"p1", "p2", "p3"}, {true, true, true}, {true, true}},
        {{}, {false, false, false}, {false, false}},
        {{"p1", "p2", "p3", "p4"}, {false, false, false}, {false, false}},
        {{"p5", "nothing", "p4"}, {false, false, true}, {true, true}},
    };
    for (const Case& c : cases) {
        // The same view takes all the cases in turn, so a call must also hide what the one before
        // it showed, as when no ids follow three.
        month.SetRewards(c.Ids);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(month.Rewards[i]->GetGameObject().ActiveSelf(), c.Shown[i]) << c.Ids.size() << " prize " << i;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(month.RewardSeparators[i]->ActiveSelf(), c.Separators[i]) << c.Ids.size() << " separator " << i;
    }

    TopReward& prize = *month.Rewards[0];
    struct Kind {
        const char* Id;
        bool Currency, Booster, Cup;
        const char* Value;
        const char* Icon;
    };
    // p1 holds both currencies and is shown by its 40 gems, not its 5000 chips; p2 has chips
    // alone, and 25000 is shortened to 25K. For a booster or a cup the value is hidden, so the
    // empty texts here are not compared.
    const Kind kinds[] = {{"p1", true, false, false, "40", "gems"},
                          {"p2", true, false, false, "25K", "chips"},
                          {"p3", false, true, false, "", ""},
                          {"p4", false, false, true, "", ""}};
    for (const Kind& k : kinds) {
        prize.Set(k.Id);
        EXPECT_TRUE(prize.GetGameObject().ActiveSelf()) << k.Id;
        EXPECT_EQ(prize.CurrencyIcon->GetGameObject().ActiveSelf(), k.Currency) << k.Id;
        EXPECT_EQ(prize.Value->GetGameObject().ActiveSelf(), k.Currency) << k.Id;
        EXPECT_EQ(prize.BoosterIcon->GetGameObject().ActiveSelf(), k.Booster) << k.Id;
        EXPECT_EQ(prize.Cup->ActiveSelf(), k.Cup) << k.Id;
        if (k.Currency) {
            EXPECT_EQ(prize.Value->GetText(), k.Value) << k.Id;
            ASSERT_TRUE(prize.CurrencyIcon->GetSprite()) << k.Id;
            EXPECT_THAT(prize.CurrencyIcon->GetSprite()->Name, testing::StartsWith(k.Icon)) << k.Id;
            // The icon keeps its proportions at 0.2423 of the sprite's own size: a region 100 wide
            // would be drawn 24.23 wide.
            const Vector2 native = prize.CurrencyIcon->GetSprite()->Region.Size();
            EXPECT_NEAR(prize.CurrencyIcon->GetRectTransform()->Size().x, native.x * 0.2423f, 0.01f) << k.Id;
            EXPECT_NEAR(prize.CurrencyIcon->GetRectTransform()->Size().y, native.y * 0.2423f, 0.01f) << k.Id;
        }
    }
}

TEST_F(TopsTest, NamesFromTheBackEndAreShownAsTyped) {
    Json top = Temporary(30, 1, 0);
    // The entry is a string inside the JSON, so it is parsed, renamed and written back as a
    // string.
    Json eve = Json::parse(top["user_list"][0].get<std::string>());
    eve["username"] = "<color=red>Eve</color>";
    top["user_list"][0] = WriteJson(eve);
    Open(Answer(0, Json::array({top})));
    Show();
    TopTempView& month = *Tops().TopMonthlyView;
    Activate(month);
    const Text& name = *month.Items[0]->Username;
    EXPECT_EQ(name.GetText(), "<color=red>Eve</color>");
    // With rich text on, the tags would be taken as formatting and a user could style the name;
    // off, they stay visible characters.
    EXPECT_FALSE(name.RichText);
}

} // namespace
} // namespace qv::test
