/*
 * Opens the menu's boosters popup over a local back end and checks its rows, its slot tabs, the
 * requests it sends and the profile view beside it. Open stores the user's copies and session,
 * loads the menu and shows the popup; Press then works a row as its button would and waits for the
 * answer. Some tests rewrite the stored copies while the popup is open, so that rows and back end
 * disagree and a press is refused. The last two tests cover the product row and the filling of
 * detail places in texts.
 */
#include "accounts/AuthManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/MenuFixture.h"
#include "platform/text/Localization.h"
#include "server/ServerHarness.h"
#include "social/profile/OtherUserProfileView.h"
#include "store/ProductListManager.h"
#include "store/boosters/BoostersControl.h"
#include "store/boosters/BoostersScreen.h"
#include "store/boosters/VirtualProductView.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

// Putting a copy in and taking it out both go to this path with the same fields; the back end
// decides by whether the copy is in the slot already.
constexpr const char* InstallPath = "/api/boosters/install_booster";
constexpr const char* Counted = "1"; // booster_counted, 5 uses a copy.
constexpr const char* Timed = "2";   // booster_timed.

// Builds a copy as the back end stores it: size is the number of uses left, active the slot it
// sits in with 0 for none, and an empty end date means that it does not run out.
Json Copy(const std::string& id, const char* booster, int size, int active, const std::string& end = "") {
    return {{"id", id}, {"booster_id", booster}, {"size", size}, {"active", active}, {"end_date", end}};
}

// The boosters popup of the menu over the local back end, whose boosters calls are its own.
class BoostersTest : public MenuFixture<ServerHarness> {
protected:
    // The rows are compared by their English texts, so the language is set before any menu is
    // loaded.
    BoostersTest() { Service<Localization>().SetCurrentLanguage("English"); }

    // The copies and the session are stored before the menu loads, because the menu signs in with
    // that session and the popup fetches those copies. A failed ASSERT in here leaves only this
    // method, and the test itself goes on.
    void Open(const Json& copies) {
        user = server->Data().CreateUser("Ann");
        server->Data().SetUserValue(user.Id, "boosters", WriteJson(copies));
        StoreSession(user.Id, server->TokenFor(user.Id));
        LoadMenu();
        ASSERT_TRUE(PumpUntil([] { return Managers::Instance()->Auth()->IsAuthorized(); }));
        // The rows are made from the booster catalogue, so the popup waits for it. Time is moved
        // inside the condition, as the menu needs it to get on with loading.
        ASSERT_TRUE(PumpUntil([&] {
            Advance(0.1);
            return Registry().Products()->Boosters() != nullptr;
        }));
        Show();
    }
    void Show() {
        // Requests from earlier openings are counted first, so that the wait below ends only on a
        // new one.
        const auto gets = RequestsTo("/api/boosters/user_boosters").size();
        PopupController::Instance->ShowPopup(PopupType::Boosters);
        ASSERT_TRUE(PumpUntil([&] { return RequestsTo("/api/boosters/user_boosters").size() > gets; }));
        // The wait ends when the request is seen; this time lets the answer arrive and the rows be
        // drawn.
        Advance(0.5);
    }
    BoostersControl& Control() {
        return *PopupController::Instance->GetPopup(PopupType::Boosters)->Container->GetComponent<BoostersControl>();
    }
    // The control holds a set of row objects and hides those it does not need, so only the active
    // ones count as shown.
    std::vector<BoosterView*> Rows() {
        std::vector<BoosterView*> rows;
        for (BoosterView* row : Control().BoosterViews)
            if (row->GetGameObject().ActiveSelf())
                rows.push_back(row);
        return rows;
    }
    std::vector<std::string> Descriptions() {
        std::vector<std::string> texts;
        for (BoosterView* row : Rows())
            texts.push_back(row->Description->GetText());
        return texts;
    }
    // A closed row has no copy and is passed over. Throwing for an unknown id also lets a test
    // prove that a copy has no row. Look the row up again after a press, since a redraw may change
    // what a row shows.
    BoosterView& RowOf(const std::string& copyId) {
        for (BoosterView* row : Rows())
            if (row->Copy() && row->Copy()->Id == copyId)
                return *row;
        throw std::runtime_error("no row shows " + copyId);
    }
    // Presses a row's button and waits for the back end's answer, if a request went.
    void Press(BoosterView& row, bool install) {
        install ? row.Install() : row.Uninstall();
        // A press that sends nothing leaves the control idle, so this wait then ends at once.
        ASSERT_TRUE(PumpUntil([&] { return !Control().Busy(); }));
        Step(2);
    }
    // The list grows over the whole test, so expectations name the earlier presses too.
    std::vector<std::string> Sent() { return Bodies(InstallPath); }
    // A user without a stored value reads as one with no copies.
    Json Stored() { return *ParseJson(server->Data().UserValue(user.Id, "boosters").value_or("[]")); }
    void OpenSlot(int slot) {
        // Slots count from 1 and the switchers from 0.
        TabSwitcher& tab = *Control().Switchers[slot - 1];
        // The fixture's own Press hides the inherited one, which takes an object, so that one is
        // named in full.
        Ordinary::Press(*tab.GetGameObject().Find("Button"));
        Advance(0.2);
    }

    using Ordinary = MenuFixture<ServerHarness>;
    // Filled by Open; Stored and the direct writes to the back end rely on its id.
    server::User user;
};

TEST_F(BoostersTest, EachCopyHasARowWithItsUsesOrDaysAndABoosterWithoutOneAClosedRow) {
    // The end is 53 hours away, which the row shows as 2 whole days.
    const std::string ends = ParseHelper::EncodeDateTime(Service<Clock>().UtcNow() + std::chrono::hours(2 * 24 + 5));
    Open(Json::array({Copy("c5", Counted, 5, 0), Copy("c0", Counted, 0, 0), Copy("t1", Timed, 0, 0, ends)}));
    // The timed booster comes first in the catalogue.
    EXPECT_THAT(Descriptions(), ElementsAre("+10% rating for 3 days (2 days)", "+20% rating for 5 games (5)",
                                            "+20% rating for 5 games (0)"));
    EXPECT_EQ(RowOf("c5").State(), BoosterView::ItemState::opened);
    EXPECT_EQ(RowOf("c0").State(), BoosterView::ItemState::opened);
    EXPECT_TRUE(RowOf("c5").InstallButton->ActiveSelf());
    EXPECT_FALSE(RowOf("c5").UnavailableLabel->ActiveSelf());

    // A copy with no uses left still counts as opened, but its press is stopped before any
    // request.
    Press(RowOf("c0"), true);
    EXPECT_TRUE(Sent().empty()) << "no uses left";
    Press(RowOf("c5"), true);
    EXPECT_THAT(Sent(), ElementsAre("slot=1&user_booster_id=c5"));
    EXPECT_EQ(RowOf("c5").State(), BoosterView::ItemState::installed);
    EXPECT_EQ(Stored()[0]["active"], 1);

    // Without copies: one closed row with an empty detail.
    server->Data().SetUserValue(user.Id, "boosters", "[]");
    // The popup is closed and shown again because the rows change only when the copies are fetched
    // anew.
    PopupController::Instance->HideImmediatelyPopup(PopupType::Boosters);
    Show();
    ASSERT_EQ(Rows().size(), 2u);
    // The place for the detail is filled with an empty text, which leaves the space before it at
    // the end.
    EXPECT_THAT(Descriptions(), ElementsAre("+10% rating for 3 days ", "+20% rating for 5 games "));
    for (BoosterView* row : Rows()) {
        EXPECT_EQ(row->State(), BoosterView::ItemState::closed);
        EXPECT_FALSE(row->InstallButton->ActiveSelf());
        EXPECT_FALSE(row->UnavailableLabel->ActiveSelf());
    }
}

TEST_F(BoostersTest, AnEndedTimedCopyIsNotSentAndMoreCopiesThanRowsAreCut) {
    const std::string ended = ParseHelper::EncodeDateTime(Service<Clock>().UtcNow() - std::chrono::hours(1));
    Json copies = Json::array({Copy("old", Timed, 0, 0, ended), Copy("forever", Timed, 0, 0)});
    // With the two timed copies this makes 12 for 8 rows. The timed ones come first, so n0 to n5
    // take the other six and n6 would be the ninth.
    for (int i = 0; i < 10; ++i)
        copies.push_back(Copy("n" + std::to_string(i), Counted, 1, 0));
    Open(copies);
    EXPECT_EQ(Rows().size(), static_cast<std::size_t>(BoostersScreen::Rows));
    Press(RowOf("old"), true);
    EXPECT_TRUE(Sent().empty());
    Press(RowOf("forever"), true);
    EXPECT_THAT(Sent(), ElementsAre("slot=1&user_booster_id=forever")) << "a copy without an end may go in";
    EXPECT_EQ(RowOf("n5").Copy()->Id, "n5");
    EXPECT_THROW(RowOf("n6"), std::runtime_error) << "the ninth row is not there";
}

TEST_F(BoostersTest, TheOpenTabNamesTheSlotAndUninstallingUsesTheCopysOwn) {
    // Only b starts in a slot, the third, and the test never opens that tab.
    Open(Json::array({Copy("a", Counted, 5, 0), Copy("b", Counted, 2, 3), Copy("c", Counted, 4, 0)}));
    EXPECT_EQ(Control().CurrentSlot(), 1);
    OpenSlot(2);
    EXPECT_EQ(Control().CurrentSlot(), 2);
    Press(RowOf("a"), true);
    Press(RowOf("b"), false); // Slot 3, while tab 2 is open.
    EXPECT_THAT(Sent(), ElementsAre("slot=2&user_booster_id=a", "slot=3&user_booster_id=b"));
    EXPECT_EQ(Stored()[0]["active"], 2);
    // Taking a copy out is stored as slot 0.
    EXPECT_EQ(Stored()[1]["active"], 0);
    // No tab open: the first slot.
    for (TabSwitcher* tab : Control().Switchers)
        tab->SetIsOpen(false);
    EXPECT_EQ(Control().CurrentSlot(), 1);
}

TEST_F(BoostersTest, InstalledCopiesPutTheirPicturesOnTheirSlotsTabs) {
    // Slot 7 has no tab, so that copy must be passed over without harm. Slot 2 is empty and keeps
    // the picture for adding.
    Open(Json::array({Copy("a", Counted, 5, 1), Copy("b", Timed, 0, 3), Copy("c", Counted, 5, 7)}));
    const auto& icons = Control().TabsIcons;
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->GetSprite(), Control().BoostersAtlas->GetSprite("booster_counted"));
    EXPECT_EQ(icons[1]->GetSprite(), Control().AddSprite);
    EXPECT_EQ(icons[2]->GetSprite(), Control().BoostersAtlas->GetSprite("booster_timed"));
}

TEST_F(BoostersTest, TheProfileViewsSlotsFollowEveryChangeAndOnlyAChange) {
    const std::string ends = ParseHelper::EncodeDateTime(Service<Clock>().UtcNow() + std::chrono::hours(30));
    Open(Json::array({Copy("a", Counted, 5, 1), Copy("b", Timed, 0, 0, ends)}));
    ASSERT_TRUE(Control().MainUserProfileView);
    // Reads the pictures afresh at each call, so the same check serves before and after a press.
    const auto slots = [&] {
        std::vector<SpritePtr> sprites;
        for (Image* icon : Control().MainUserProfileView->BoosterIcons)
            sprites.push_back(icon->GetSprite());
        return sprites;
    };
    const SpriteAtlasPtr atlas = Control().BoostersAtlas;
    const SpritePtr empty = Control().MainUserProfileView->AddBoosterSprite;
    ASSERT_TRUE(empty);
    EXPECT_THAT(slots(), ElementsAre(atlas->GetSprite("booster_counted"), empty, empty)) << "drawn at the opening";

    OpenSlot(3);
    Press(RowOf("b"), true);
    EXPECT_THAT(slots(), ElementsAre(atlas->GetSprite("booster_counted"), empty, atlas->GetSprite("booster_timed")));
    Press(RowOf("a"), false);
    EXPECT_THAT(slots(), ElementsAre(empty, empty, atlas->GetSprite("booster_timed")));
    // Refused (code 1) and failed answers leave the slots as they are.
    const SpritePtr marker = atlas->GetSprite(BoosterView::NoSprite);
    for (Image* icon : Control().MainUserProfileView->BoosterIcons)
        icon->SetSprite(marker);
    // The back end holds the copy out of its slot and run out: taking it out reads as putting it in, refused.
    const std::string ended = ParseHelper::EncodeDateTime(Service<Clock>().UtcNow() - std::chrono::hours(1));
    server->Data().SetUserValue(user.Id, "boosters", WriteJson(Json::array({Copy("b", Timed, 0, 0, ended)})));
    // The row still shows b as installed, so the press sends its request, and the refusal comes
    // from the back end.
    Press(RowOf("b"), false);
    EXPECT_TRUE(PopupOpen(PopupType::BoostersBlock));
    EXPECT_THAT(slots(), ElementsAre(marker, marker, marker));
}

TEST_F(BoostersTest, ARefusedCopyOpensTheBlockAndOnlyAChangeRedrawsTheProfileAtTheClose) {
    Open(Json::array({Copy("a", Counted, 5, 0)}));
    const auto ratings = [&] { return RequestsTo("/api/users/rating").size(); };
    // Requests still under way from the opening should go out before the count is taken.
    Step(5);
    auto before = ratings();
    PopupController::Instance->HidePopup(PopupType::Boosters);
    Advance(1);
    EXPECT_EQ(ratings(), before) << "nothing changed";

    Show();
    // The back end takes it out of uses meanwhile: code 1.
    server->Data().SetUserValue(user.Id, "boosters", WriteJson(Json::array({Copy("a", Counted, 0, 0)})));
    // The row was drawn with five uses, so its own check lets the press through and the back end
    // is the one to refuse.
    Press(RowOf("a"), true);
    EXPECT_TRUE(PopupOpen(PopupType::BoostersBlock));
    PopupController::Instance->HideImmediatelyPopup(PopupType::BoostersBlock);
    // The uses are given back so that the same row, not fetched again, can now be installed.
    server->Data().SetUserValue(user.Id, "boosters", WriteJson(Json::array({Copy("a", Counted, 5, 0)})));
    Press(RowOf("a"), true);
    EXPECT_EQ(RowOf("a").State(), BoosterView::ItemState::installed);
    // Counted again just before the close, so that only a fetch caused by the close ends the wait
    // below.
    before = ratings();
    PopupController::Instance->HidePopup(PopupType::Boosters);
    ASSERT_TRUE(PumpUntil([&] {
        Advance(0.1);
        return ratings() > before;
    })) << "the menu's profile block fetches the profile again";
}

TEST_F(BoostersTest, AVirtualProductRowShowsItsBuyControlsOnlyWhileClosed) {
    Open(Json::array());
    GameObject& root = GameObject::Create("Product Row");
    auto& row = root.AddComponent<VirtualProductView>();
    // The loop goes over pointers to the fields, so each one gets a child object of its own.
    for (auto* field :
         {&row.InstallButton, &row.InstalledLabel, &row.UnavailableLabel, &row.BuyButton, &row.PriceLabel})
        *field = GameObject::Create("part", &root);
    row.ScreenName = GameObject::Create("name", &root).AddComponent<Text>();
    row.Description = GameObject::Create("description", &root).AddComponent<Text>();
    // Only the Russian texts are given, and the row shows the description although the fixture has
    // set English.
    VirtualProduct product{.Codename = "table_blue", .ScreenNameRus = "Синий", .DescriptionRus = "На {0} дней"};
    std::vector<std::string> calls;
    const auto record = [&](const char* what) {
        return [&calls, what](const VirtualProduct& p) { calls.push_back(std::string(what) + " " + p.Codename); };
    };
    // The callbacks go in as install, buy, uninstall; swapping two would still compile, and the
    // recorded words below would show it.
    row.Initialize(product, {"3"}, record("install"), record("buy"), record("uninstall"));
    EXPECT_EQ(row.Description->GetText(), "На 3 дней");
    using State = VirtualProductView::ItemState;
    for (const State state : {State::closed, State::opened, State::installed}) {
        row.SetState(state);
        EXPECT_EQ(row.BuyButton->ActiveSelf(), state == State::closed);
        EXPECT_EQ(row.PriceLabel->ActiveSelf(), state == State::closed);
        EXPECT_EQ(row.InstallButton->ActiveSelf(), state == State::opened);
        EXPECT_EQ(row.InstalledLabel->ActiveSelf(), state == State::installed);
        EXPECT_FALSE(row.UnavailableLabel->ActiveSelf());
    }
    // The row is in the installed state by now, yet all three calls reach their callbacks: the
    // state governs what is visible, not what the methods do.
    row.Buy();
    row.Install();
    row.Uninstall();
    EXPECT_THAT(calls, ElementsAre("buy table_blue", "install table_blue", "uninstall table_blue"));
}

// A place is replaced only if it holds the index of a given detail. With one detail, {0} is filled
// while {1}, {x} and {} stay. An index too large for an integer and an unclosed brace stay as
// well, without an error. An empty detail removes its place, whereas an empty list leaves the text
// untouched.
TEST(BoosterDetails, OnlyPlacesOfGivenDetailsAreFilled) {
    const struct {
        const char* Text;
        std::vector<std::string> Details;
        const char* Shown;
    } cases[] = {
        {"for 5 games {0}", {"(5)"}, "for 5 games (5)"},
        {"{1} and {0}", {"a", "b"}, "b and a"},
        {"{0} {1} {x} {}", {"a"}, "a {1} {x} {}"},
        {"{99999999999999999999} {0", {"a"}, "{99999999999999999999} {0"},
        {"as it stands {0}", {}, "as it stands {0}"},
        {"empty {0}", {""}, "empty "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDetails(c.Text, c.Details), c.Shown) << c.Text;
}

} // namespace
} // namespace qv::test
