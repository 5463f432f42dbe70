/*
 * Tests the pages of the skins popup and the frame preview without the rest of the menu. The
 * fixture puts a catalogue, a signed-in user and a popup in place; a test then sets the owned
 * skins, opens a page and reads either the adapter's items or a loose cell filled from one of
 * them. Choices and purchase events enter through callbacks, and their effects are read back from
 * the preferences, the refilled lists and the recorded requests. The order matters: the owned list
 * is set before a page opens, and items are read again after each refill.
 */
#include "store/InAppManager.h"
#include "store/ProductListManager.h"
#include "store/StoreHarness.h"
#include "store/skins/AvatarFramesBigPreview.h"
#include "store/skins/InfAvatarFramesView.h"
#include "store/skins/InfSkinsView.h"
#include "store/skins/SkinsBuilders.h"
#include "store/skins/SkinsSettingsPopup.h"

#include "core/art/GameArt.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

// Both paths are used to script answers as well as to read back what was sent.
constexpr const char* UserSkinsPath = "/api/skins/user_skins";
constexpr const char* SetFramePath = "/api/skins/set_avatar_frame";

// Tables, decks, card backs of two deck groups, and frames: one sold out, one limited and one unlimited. The frames
// have the ids of the back end's own.
constexpr const char* Catalogue = R"({"skins": [
  {"id": "1", "codename": "table_standard", "type": 0, "default": true, "priority": 1},
  {"id": "2", "codename": "table_blue", "type": 0, "priority": 0},
  {"id": "3", "codename": "table_nowhere", "type": 0, "priority": 0},
  {"id": "4", "codename": "table_teal", "type": 0, "priority": 2, "price_chips": 400},
  {"id": "10", "codename": "deck_standard", "type": 1, "default": true, "linked_group": 1,
   "linked_skin": "card_back_standard"},
  {"id": "11", "codename": "deck_classic", "type": 1, "priority": 1, "price_chips": 300, "linked_group": 2,
   "linked_skin": "card_back_classic"},
  {"id": "20", "codename": "card_back_standard", "type": 2, "default": true, "linked_group": 1, "priority": 5},
  {"id": "21", "codename": "card_back_red", "type": 2, "linked_group": 1, "priority": 1, "price_chips": 200},
  {"id": "22", "codename": "card_back_classic", "type": 2, "linked_group": 2, "priority": 0, "price_chips": 300},
  {"id": "23", "codename": "card_back_hidden", "type": 2, "hidden": true},
  {"id": "24", "codename": "card_back_gift", "type": 2, "gift": true},
  {"id": "40", "codename": "frame_gold", "type": 3, "series_max": 5, "series_sold": 5, "price_gems": 20},
  {"id": "41", "codename": "frame_silver", "type": 3, "series_max": 5, "series_sold": 2, "price_gems": 10,
   "priority": 1},
  {"id": "42", "codename": "frame_wood", "type": 3, "price_chips": 500, "priority": 2}
]})";

// Puts the catalogue straight into the manager, so these tests depend on no fetch. The rating
// starts with the frame id -1, which stands for the default frame.
class SkinsTest : public StoreHarness {
protected:
    SkinsTest() {
        SignIn();
        Registry().Products()->SetCatalogue(ServerProductList(Catalogue));
        UserRating rating(R"({"id": "1", "avatar_frame_id": "-1"})");
        Preferences().SetUserRating(rating);
        // Lives until the constructor ends and so spans the making of the canvas, the controller
        // and the popup.
        const BuildScope building;
        Canvas& canvas = ui::AddCanvas("Canvas");
        controller = ui::Add<PopupController>(canvas, "Popups");
        popup = SkinsBuilders::AddSkinsPopup(*controller);
    }

    // On both sides.
    void Own(const std::string& skins) {
        // Takes a JSON array. The client reads it wrapped in a data object, while the back end
        // keeps the bare array. Setting one side alone would let the pages offer a skin that the
        // back end then refuses, or the other way round.
        Preferences().SetUserSkins(UserSkinsDTO(R"({"data": )" + skins + "}"));
        server->Data().SetUserValue(UserId, "skins", skins);
    }

    // Frames of game time until `condition` holds.
    void Wait(const std::function<bool()>& condition) {
        ASSERT_TRUE(PumpUntil([&] {
            Advance(0.05);
            return condition();
        }));
    }

    // The popup open on a page, past the adapters' first, dropped fill.
    void Open(const std::string& page) {
        PopupController::Instance->ShowPopup(PopupType::SkinsStore);
        Step();
        // Leaves exactly one page active, whichever one the popup would have opened with.
        for (const char* other : {"Tables", "Decks", "Card Backs", "Frames"})
            Page(other).SetActive(other == page);
        // Passes the refresh that follows the dropped first list; the two frames after it let the
        // cells be laid out.
        Advance(InfSkinsView::RefreshDelay + 0.01);
        Step(2);
    }

    GameObject& Page(const std::string& name) { return Find("Canvas/Popups/Skins Store/Content/Card/Pages/" + name); }
    template <class T>
    T& On(const std::string& page) {
        return *Page(page).GetComponent<T>();
    }
    // A page has either a list or a grid. Both share the adapter base, so a test can read the
    // items without knowing which one it got.
    const InfSkinsAdapter& Adapter(const std::string& page) {
        if (auto* list = Page(page).GetComponent<InfSkinsList>())
            return *list;
        return *Page(page).GetComponent<InfSkinsGrid>();
    }
    // Reads the data behind the list, not its cells, so entries scrolled out of view are included.
    std::vector<std::string> Listed(const std::string& page) {
        std::vector<std::string> codenames;
        for (const InfSkinsItemData& item : Adapter(page).Items())
            codenames.push_back(item.Skin.Codename);
        return codenames;
    }
    // The codename must be listed. The reference points into the adapter's items, so fetch it
    // again after anything that refills the list.
    const InfSkinsItemData& Item(const std::string& page, const std::string& codename) {
        const auto& items = Adapter(page).Items();
        const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.Skin.Codename == codename; });
        EXPECT_NE(found, items.end()) << codename;
        return *found;
    }

    // A loose cell, filled as the grids fill theirs.
    struct Cell {
        GameObject* Object;
        InfSkinsItem* Item;
    };
    Cell Show(const InfSkinsItemData& data) {
        const BuildScope building;
        // The counter gives each loose cell a name of its own, so that several can stand under the
        // canvas at once.
        GameObject& object = ui::AddBox(Find("Canvas"), "Loose Cell " + std::to_string(++_loose));
        auto& item = object.AddComponent<InfSkinsItem>();
        for (const char* name : {"Install", "Installed", "Unavailable"})
            ui::AddBox(object, name);
        item.InstallButton = *object.Find("Install");
        item.InstalledMark = *object.Find("Installed");
        item.UnavailableLabel = *object.Find("Unavailable");
        item.PurchuseInternalButton = ui::AddBox(object, "Purchase").AddComponent<PurchaseInternalSkin>();
        item.LimitedEditionText = ui::AddLabel(object, "Limited", ui::Sized(100, 30));
        // Comes last, because filling the cell switches the controls added above on and off.
        item.SetData(&data);
        return {&object, &item};
    }
    // Joins the controls that are on, so a cell that wrongly shows two gives "buy install" and
    // fails the comparison. The unavailable label is not part of it and is checked separately.
    static std::string Buttons(const Cell& cell) {
        const InfSkinsItem& item = *cell.Item;
        std::string on;
        if (item.PurchuseInternalButton->GetGameObject().ActiveSelf())
            on += "buy ";
        if (item.InstallButton->ActiveSelf())
            on += "install ";
        if (item.InstalledMark->ActiveSelf())
            on += "in use ";
        // Each word was added with a space behind it; the last one is cut off.
        return on.empty() ? "none" : on.substr(0, on.size() - 1);
    }

    Ref<PopupController> controller;
    Ref<SkinsSettingsPopup> popup;

private:
    // Number of the last loose cell, raised before use, so the names start at 1.
    int _loose = 0;
};

TEST_F(SkinsTest, AFreshAdapterDropsItsFirstListAndShowsTheRefreshAfterIt) {
    // An empty owned list is not the same as none: with it the pages know that the user owns
    // nothing.
    Own("[]");
    PopupController::Instance->ShowPopup(PopupType::SkinsStore);
    Step();
    const InfSkinsAdapter& tables = Adapter("Tables");
    EXPECT_TRUE(tables.Initiated());
    EXPECT_TRUE(tables.Items().empty()) << "the first list only made the adapter its list's source";
    // The refresh has not come at 0.037 s and has come once another 0.02 s has passed, so it falls
    // between the two.
    Advance(0.02);
    EXPECT_TRUE(tables.Items().empty()) << "0.037 s after";
    Advance(0.02);
    EXPECT_EQ(Listed("Tables"), (std::vector<std::string>{"table_standard", "table_teal"}))
        << "a table missing from the build settings, or not available there, is not listed";
    // The scroller takes up the new items on the following frames. Two tables make two cells, as
    // this page puts one skin in each row.
    Step(2);
    EXPECT_EQ(Find("Canvas/Popups/Skins Store/Content/Card/Pages/Tables/Scroller").GetComponent<VirtualList>()
                  ->NumberOfCells(),
              2);
}

TEST_F(SkinsTest, ChoosingADeckMakesItsCardBackCurrentAndTheCardBacksFollowTheDeck) {
    // Owns the deck alone and not its card back, so the card back can only come from the deck.
    Own(R"([{"skin_id": "11"}])");
    Open("Decks");
    EXPECT_EQ(Listed("Decks"), (std::vector<std::string>{"deck_standard", "deck_classic"}));
    // Calling the item's own callback stands in for pressing the install button of its cell.
    Item("Decks", "deck_classic").InstallCallback("deck_classic");
    EXPECT_EQ(Preferences().CurrentDeck(), "deck_classic");
    EXPECT_EQ(Preferences().CurrentCardBack(), "card_back_classic") << "free with its deck, also when not owned";
    // The item is fetched again, since choosing has rebuilt the list with the new current skin.
    EXPECT_EQ(Item("Decks", "deck_classic").CurrentSkin, "deck_classic");

    Open("Card Backs");
    EXPECT_EQ(Listed("Card Backs"), (std::vector<std::string>{"card_back_classic", "card_back_red", "card_back_standard"}))
        << "the deck's own card back first; hidden and gift card backs are not listed";
    // Card back 22 is neither owned nor a default in the catalogue; the current deck, whose linked
    // skin it is, makes it usable.
    EXPECT_EQ(Buttons(Show(Item("Card Backs", "card_back_classic"))), "in use");
    // The red card back belongs to group 1 and the current deck to group 2. It is therefore marked
    // unavailable and not offered for sale.
    const Cell red = Show(Item("Card Backs", "card_back_red"));
    EXPECT_EQ(Buttons(red), "none") << "another deck group's card back";
    EXPECT_TRUE(red.Item->UnavailableLabel->ActiveSelf());

    // Back to the standard deck: the classic card back is paid again, and the others are offered.
    Item("Card Backs", "card_back_classic");
    // Written to the preferences behind the view's back, so the view has to be told to rebuild on
    // the next line.
    Preferences().SetCurrentDeck("deck_standard");
    On<InfCardBacksView>("Card Backs").UpdateList(false);
    // The standard card back has priority 5, the highest number of the three, and still comes
    // first: the link to the deck counts before the priority.
    EXPECT_EQ(Listed("Card Backs").front(), "card_back_standard");
    const Cell classic = Show(Item("Card Backs", "card_back_classic"));
    EXPECT_EQ(Buttons(classic), "none");
    EXPECT_TRUE(classic.Item->UnavailableLabel->ActiveSelf());
    // The flag that made the card back free was set on the list's copy and must be gone after the
    // rebuild. Had it been set on the catalogue's entry, it would have stayed there for good.
    EXPECT_FALSE(Item("Card Backs", "card_back_classic").Skin.Default);
    EXPECT_FALSE(Registry().Products()->GetSkin("card_back_classic")->Default) << "the catalogue keeps its own";
    EXPECT_EQ(Buttons(Show(Item("Card Backs", "card_back_red"))), "buy");
    // Rebuilding the list also corrects the current card back when the new deck does not allow it.
    EXPECT_EQ(Preferences().CurrentCardBack(), "card_back_standard")
        << "the classic card back is no longer the user's to use";
}

TEST_F(SkinsTest, ACellShowsTheOneControlThatFits) {
    struct Case {
        const char* Codename;
        SkinType Type;
        // Null means that the owned list is not known yet, and "[]" means that it is known and
        // empty.
        const char* Owned;
        const char* Current;
        const char* Buttons;
        const char* Limited; // Empty: the line is off.
    };
    // An unknown owned list offers nothing, since the deck might already be owned. A default skin
    // can be installed without owning it. A series of 5 with 5 sold can't be bought, but an owned
    // copy can be installed and shows its own number instead of the sales. With 2 of 5 sold it is
    // for sale, and without a series the line stays off.
    for (const Case& c : {
             Case{"deck_classic", SkinType::Deck, nullptr, "", "none", ""},
             Case{"deck_classic", SkinType::Deck, "[]", "", "buy", ""},
             Case{"deck_classic", SkinType::Deck, R"([{"skin_id": "11"}])", "", "install", ""},
             Case{"deck_classic", SkinType::Deck, R"([{"skin_id": "11"}])", "deck_classic", "in use", ""},
             Case{"deck_standard", SkinType::Deck, "[]", "", "install", ""},
             Case{"table_teal", SkinType::Table, "[]", "", "buy", ""},
             Case{"frame_gold", SkinType::AvatarFrame, "[]", "", "none", "Sold out: all 5"},
             Case{"frame_gold", SkinType::AvatarFrame, R"([{"skin_id": "40", "series_num": 3}])", "", "install",
                  "Your copy: No. 3"},
             Case{"frame_gold", SkinType::AvatarFrame, R"([{"skin_id": "40", "series_num": 3}])", "frame_gold",
                  "in use", "Your copy: No. 3"},
             Case{"frame_silver", SkinType::AvatarFrame, "[]", "", "buy", "Limited: 2 of 5 sold"},
             Case{"frame_wood", SkinType::AvatarFrame, "[]", "", "buy", ""},
         }) {
        InfSkinsItemData data{.Skin = *Registry().Products()->GetSkin(c.Codename),
                              .CurrentSkin = c.Current,
                              .SkinType = c.Type};
        // Without an owned list the pointer stays null, which is how the cell tells unknown from
        // empty.
        if (c.Owned)
            data.UserSkins = std::make_shared<const std::vector<UserSkin>>(
                UserSkinsDTO(std::string(R"({"data": )") + c.Owned + "}").List);
        const Cell cell = Show(data);
        EXPECT_EQ(Buttons(cell), c.Buttons) << c.Codename << " owning " << (c.Owned ? c.Owned : "none");
        const Text& limited = *cell.Item->LimitedEditionText;
        // A line that is off counts as empty whatever text it still holds.
        EXPECT_EQ(limited.GetGameObject().ActiveSelf() ? limited.GetText() : "", c.Limited) << c.Codename;
    }
}

TEST_F(SkinsTest, AGridOfFiveSkinsHasThreeRowsAndTheLastRowsSecondPlaceOff) {
    std::string skins;
    // Makes ids 50 to 54 and codenames card_back_c0 to card_back_c4. The rising priorities keep
    // them in that order.
    for (int i = 0; i < 5; ++i)
        skins += std::string(i ? "," : "") + R"({"id": "5)" + std::to_string(i) + R"(", "codename": "card_back_c)" +
                 std::to_string(i) + R"(", "type": 2, "default": true, "priority": )" + std::to_string(i) + "}";
    Registry().Products()->SetCatalogue(ServerProductList(R"({"skins": [)" + skins + "]}"));
    Own("[]");
    Open("Card Backs");
    VirtualList& list = *Find("Canvas/Popups/Skins Store/Content/Card/Pages/Card Backs/Scroller").GetComponent<VirtualList>();
    // Two skins to a row: five need three rows, the last one half full.
    EXPECT_EQ(list.NumberOfCells(), 3);
    // Only rows near the view have a cell, so the list is moved to the last row before that row is
    // looked for.
    list.JumpToDataIndex(2);
    Step(2);
    const auto rows = list.ActiveCells();
    ASSERT_FALSE(rows.empty());
    auto* last = dynamic_cast<InfSkinsRow*>(rows.back());
    ASSERT_NE(last, nullptr);
    // The name counts places from zero: the row with index 2 holds places 2 * 2 = 4 and 5. Five
    // skins end at index 4, so place 5 has nothing to show.
    EXPECT_EQ(last->GetGameObject().Name(), "Cell 4 to 5");
    EXPECT_TRUE(last->LoopItems[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(last->LoopItems[0]->Data()->Skin.Codename, "card_back_c4");
    // The row keeps its second cell and turns it off, as rows are reused for other data.
    EXPECT_FALSE(last->LoopItems[1]->GetGameObject().ActiveSelf());
}

TEST_F(SkinsTest, ABoughtSkinTurnsToInstallAndAFailedPurchaseClosesThePopup) {
    Own("[]");
    Open("Tables");
    EXPECT_EQ(Buttons(Show(Item("Tables", "table_teal"))), "buy");
    // Scripted before the event, because a purchase makes the page ask the server for the owned
    // skins.
    server->Answer(UserSkinsPath, {.Body = R"({"data": [{"skin_id": "4"}]})"});
    // The event alone is raised and nothing is bought, so the skin can become owned only through
    // the scripted answer.
    Registry().InApp()->RiseInternalProductPurchasedEvent("table_teal");
    // The item is looked up on each check, because the refill replaces the one seen before.
    Until([&] { return Item("Tables", "table_teal").OwnedEntry() != nullptr; });
    EXPECT_EQ(Buttons(Show(Item("Tables", "table_teal"))), "install");
    EXPECT_EQ(Preferences().UserSkins()->List.size(), 1u) << "the answer is stored";

    Registry().InApp()->RiseInternalProductFailedEvent("table_teal");
    Step(3);
    EXPECT_FALSE(PopupController::Instance->GetPopup(PopupType::SkinsStore)->IsOpen());
}

TEST_F(SkinsTest, FramesListTheDefaultFirstAndSoldOutOnesNotOwnedLast) {
    const auto* skins = Registry().Products()->Skins();
    const SpriteAtlas* atlas = Service<SpriteLibrary>().GetAtlas(GameArt::AvatarFrames).get();
    const auto codenames = [](const std::vector<ProductDescription>& frames) {
        std::vector<std::string> names;
        for (const auto& frame : frames)
            names.push_back(frame.Codename);
        return names;
    };
    // Without an owned list nobody has the sold-out gold frame, so it goes to the end although it
    // gives no priority. Silver and wood follow theirs, 1 and 2.
    EXPECT_THAT(codenames(InfAvatarFramesView::FilterSkins(*skins, std::nullopt, atlas)),
                ElementsAre("avatar_frame_default", "frame_silver", "frame_wood", "frame_gold"));
    // Once owned, gold is sorted like the others, and without a priority it stands before silver
    // with 1.
    EXPECT_THAT(codenames(InfAvatarFramesView::FilterSkins(*skins, UserSkinsDTO(R"({"data": [{"skin_id": "40"}]})"),
                                                           atlas)),
                ElementsAre("avatar_frame_default", "frame_gold", "frame_silver", "frame_wood"))
        << "an owned sold-out frame among the others";

    // An atlas with a single picture. Wood is owned and still left out, while the default frame is
    // listed without needing a picture here.
    SpriteAtlas only("only silver");
    only.Add("frame_silver", Drawing{{8, 8}, [](Painter&) {}});
    EXPECT_THAT(codenames(InfAvatarFramesView::FilterSkins(*skins, UserSkinsDTO(R"({"data": [{"skin_id": "42"}]})"),
                                                           &only)),
                ElementsAre("avatar_frame_default", "frame_silver"))
        << "a frame without a picture is not listed, even when owned";
    // The default frame is added by the filter and does not come from the catalogue, so an empty
    // catalogue still gives one entry.
    EXPECT_THAT(codenames(InfAvatarFramesView::FilterSkins({}, std::nullopt, atlas)),
                ElementsAre("avatar_frame_default"));
}

TEST_F(SkinsTest, ChoosingTheDefaultFrameSendsMinusOneOnceAndReachesTheProfile) {
    Registry().Products()->SetCatalogue(ServerProductList(R"({"skins": []})"));
    UserRating rating = Preferences().GetUserRating();
    // No frame has this id, as the catalogue has just been emptied.
    rating.SetAvatarFrameId("77");
    Preferences().SetUserRating(rating);
    Own("[]");
    Open("Frames");
    EXPECT_EQ(Listed("Frames"), std::vector<std::string>{"avatar_frame_default"});
    EXPECT_EQ(Item("Frames", "avatar_frame_default").CurrentSkin, "avatar_frame_default")
        << "an unmatched frame id marks the default";

    // The delay keeps the first request running while the second choice is made; an instant answer
    // could let both through.
    server->Answer(SetFramePath, {.Body = R"({"data": {"user_id": "1", "avatar_frame_id": "-1"}})", .Delay = 0.2});
    InfAvatarFramesView& view = On<InfAvatarFramesView>("Frames");
    view.InstallCallback("avatar_frame_default");
    view.InstallCallback("avatar_frame_default");
    EXPECT_TRUE(view.IsBusy());
    Wait([&] { return !view.IsBusy(); });
    // The default frame has no catalogue id, so its codename is sent as -1, the same value the
    // rating uses for it.
    EXPECT_THAT(Bodies(SetFramePath), ElementsAre("skin_id=-1")) << "the second choice came while the first was busy";
    EXPECT_EQ(Preferences().GetUserRating().AvatarFrameId(), "-1");
}

TEST_F(SkinsTest, ARefusedFrameChoiceChangesNothingAndMayBeMadeAgain) {
    Own(R"([{"skin_id": "42"}])");
    Open("Frames");
    // The refusal is scripted although the user owns the frame, so the second try can succeed
    // without changing anything else.
    server->Answer(SetFramePath, {.Status = 422, .Body = R"({"error": "invalid_params", "code": 0})"});
    InfAvatarFramesView& view = On<InfAvatarFramesView>("Frames");
    view.InstallCallback("frame_wood");
    // The view must stop being busy after a refusal, or the second choice would be ignored like a
    // double press.
    Until([&] { return !view.IsBusy(); });
    EXPECT_EQ(Preferences().GetUserRating().AvatarFrameId(), "-1");
    // From here the local back end answers itself. It accepts the frame because Own() also wrote
    // the skin on the server's side.
    server->ClearAnswer(SetFramePath);
    view.InstallCallback("frame_wood");
    Until([&] { return !view.IsBusy(); });
    EXPECT_THAT(Bodies(SetFramePath), ElementsAre("skin_id=42", "skin_id=42"));
    EXPECT_EQ(Preferences().GetUserRating().AvatarFrameId(), "42") << "the demo back end lets an owned frame be set";
    EXPECT_EQ(Item("Frames", "frame_wood").CurrentSkin, "frame_wood");
}

// Needs no popup, as the position is worked out by a static function from three numbers.
TEST(AvatarFramesDots, TheMarkerStandsForThePosition) {
    struct Case {
        int Index, Count, Dots;
        // Empty when the frames are no more than the dots and no marker is needed.
        std::optional<int> Dot;
    };
    // The first dots stand for the first frames and the last dots for the last frames, while the
    // middle dot covers all between. With 20 frames over 5 dots, indices 2 to 17 stay on dot 2,
    // and index 18 gives 5 - (20 - 18) = 3. With an even 4 dots the middle is dot 2, so indices 3
    // and 4 of 6 share it.
    for (const Case& c : {Case{0, 20, 5, 0}, Case{1, 20, 5, 1}, Case{2, 20, 5, 2}, Case{10, 20, 5, 2},
                          Case{17, 20, 5, 2}, Case{18, 20, 5, 3}, Case{19, 20, 5, 4}, Case{2, 3, 5, std::nullopt},
                          Case{4, 5, 5, std::nullopt}, Case{5, 6, 5, 4}, Case{0, 6, 4, 0}, Case{3, 6, 4, 2},
                          Case{4, 6, 4, 2}, Case{5, 6, 4, 3}})
        EXPECT_EQ(AvatarFramesBigPreview::DotIndex(c.Index, c.Count, c.Dots), c.Dot)
            << c.Index << " of " << c.Count << " over " << c.Dots;
}

TEST_F(SkinsTest, ThePreviewOpensAtAFrameStepsWithinTheListAndChoosesOnce) {
    Own(R"([{"skin_id": "41", "series_num": 1}])");
    Open("Frames");
    AvatarFramesBigPreview& preview =
        *Find("Canvas/Popups/Skins Store/Content/Card/Frame Preview").GetComponent<AvatarFramesBigPreview>();
    // The preview grows out of this rectangle. Its place has no bearing on this test, so the
    // pages' own will do.
    const RectTransform& source = *Find("Canvas/Popups/Skins Store/Content/Card/Pages").GetRectTransform();
    preview.Show("frame_nowhere", source);
    EXPECT_EQ(preview.ShowSkinIndex(), 0) << "an unknown frame opens the first";
    // The default frame and the three of the catalogue, in the page's order: default, silver,
    // wood, gold.
    ASSERT_EQ(preview.Records().size(), 4u);
    EXPECT_EQ(preview.AvatarFrame1->Data()->Skin.Codename, "avatar_frame_default");

    preview.Show("frame_wood", source);
    EXPECT_EQ(preview.ShowSkinIndex(), 2);
    Step();
    preview.NextAvatarFrame();
    EXPECT_EQ(preview.ShowSkinIndex(), 3);
    // Two frame objects take turns: the one not on show gets the incoming frame and slides in, so
    // the number changes with each step taken.
    EXPECT_EQ(preview.CurrentFrame(), 2);
    EXPECT_EQ(preview.AvatarFrame2->Data()->Skin.Codename, "frame_gold");
    Step();
    EXPECT_EQ(preview.Animator->CurrentClip(), "show left 2");
    // Gold at index 3 is the last record. The step must leave the index, the frame on show and the
    // clip alone, since a clip started here would slide in an empty frame.
    preview.NextAvatarFrame();
    Step();
    EXPECT_EQ(preview.ShowSkinIndex(), 3) << "past the end nothing happens";
    EXPECT_EQ(preview.CurrentFrame(), 2);
    EXPECT_EQ(preview.Animator->CurrentClip(), "show left 2");
    // Three steps from index 3 lead to 0, made without a frame between them, so a step need not
    // wait for the last slide to end.
    for (int i = 0; i < 3; ++i)
        preview.PrevAvatarFrame();
    Step();
    EXPECT_EQ(preview.ShowSkinIndex(), 0);
    preview.PrevAvatarFrame();
    EXPECT_EQ(preview.ShowSkinIndex(), 0) << "before the start nothing happens";

    preview.NextAvatarFrame(); // frame_silver, owned.
    // The second click comes while the first request is running and must not send another.
    preview.ClickInstall();
    preview.ClickInstall();
    Until([&] { return !preview.IsBusy(); });
    EXPECT_THAT(Bodies(SetFramePath), ElementsAre("skin_id=41"));
    EXPECT_EQ(Preferences().GetUserRating().AvatarFrameId(), "41");
    EXPECT_EQ(Item("Frames", "frame_silver").CurrentSkin, "frame_silver") << "the list rebuilt";
    // The preview keeps records of its own, which have to follow the choice as the list behind it
    // does.
    EXPECT_EQ(preview.Records()[1].CurrentSkin, "frame_silver");
}

TEST_F(SkinsTest, ThePreviewsMarkerStandsOnItsDot) {
    std::string frames;
    // Nine frames make more records than there are dots, so the marker has to appear.
    for (int i = 0; i < 9; ++i)
        frames += std::string(i ? "," : "") + R"({"id": "7)" + std::to_string(i) + R"(", "codename": "frame_)" +
                  std::to_string(i) + R"(", "type": 3, "priority": )" + std::to_string(i) + "}";
    Registry().Products()->SetCatalogue(ServerProductList(R"({"skins": [)" + frames + "]}"));
    Own("[]");
    Open("Frames");
    AvatarFramesBigPreview& preview =
        *Find("Canvas/Popups/Skins Store/Content/Card/Frame Preview").GetComponent<AvatarFramesBigPreview>();
    preview.Show("frame_0", *Find("Canvas/Popups/Skins Store/Content/Card/Pages").GetRectTransform());
    ASSERT_EQ(preview.Records().size(), 10u) << "nine and the default";
    // The default frame takes index 0, so the catalogue's first frame opens at 1.
    ASSERT_EQ(preview.ShowSkinIndex(), 1);
    // The dots are told apart by their order under the root, so a child put between them would
    // shift the places.
    const auto dot = [&](int i) { return preview.DotsRoot->GetGameObject().Children()[i]->GetRectTransform()->Position(); };
    // Records 0 to 9 over five dots: 0, 1, then the middle until the last two.
    for (const auto& [index, place] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{7, 2}, std::pair{8, 3},
                                       std::pair{9, 4}}) {
        while (preview.ShowSkinIndex() < index)
            preview.NextAvatarFrame();
        // Read before the next frame passes, so the marker must move within the step itself.
        EXPECT_EQ(preview.Dot->Position(), dot(place)) << "frame " << index << ", also on the frame it opens";
        Step();
    }
}

TEST_F(SkinsTest, WithoutAnOwnedListThePreviewOpensEmptyAndDoesNothing) {
    // Own() is deliberately not called, which leaves the owned list unknown instead of empty.
    ASSERT_FALSE(Preferences().HasUserSkins());
    Open("Frames");
    AvatarFramesBigPreview& preview =
        *Find("Canvas/Popups/Skins Store/Content/Card/Frame Preview").GetComponent<AvatarFramesBigPreview>();
    preview.Show("frame_wood", *Find("Canvas/Popups/Skins Store/Content/Card/Pages").GetRectTransform());
    // The opening animation runs even without records, so the preview is visible and its buttons
    // can be pressed; they have to cope with an empty list.
    EXPECT_TRUE(preview.Animations->IsPlaying());
    EXPECT_TRUE(preview.Records().empty());
    EXPECT_FALSE(preview.AvatarFrame1->Data().has_value());
    preview.NextAvatarFrame();
    preview.ClickInstall();
    Step(3);
    EXPECT_EQ(preview.ShowSkinIndex(), 0);
    EXPECT_FALSE(preview.IsBusy());
    // No slide was started, and the index stayed at 0 instead of moving past the end of nothing.
    EXPECT_EQ(preview.Animator->CurrentClip(), "init state");
    EXPECT_TRUE(Bodies(SetFramePath).empty());
}

TEST_F(SkinsTest, AClosedPageHearsNoPurchases) {
    Own("[]");
    Open("Tables");
    PopupController::Instance->HideImmediatelyPopup(PopupType::SkinsStore);
    Step(2);
    // Opening the page may have asked for the owned skins already; those requests must not count
    // below.
    server->ForgetRecorded();
    Registry().InApp()->RiseInternalProductPurchasedEvent("table_teal");
    Registry().InApp()->RiseInternalProductFailedEvent("table_teal");
    // Leaves time for a request to go out if the closed page had heard the purchase.
    Advance(0.2);
    EXPECT_TRUE(RequestsTo(UserSkinsPath).empty());
    // A failed purchase closes the popup when it is heard. Staying open after being shown again
    // means that the earlier event left nothing behind.
    PopupController::Instance->ShowPopup(PopupType::SkinsStore);
    Step(2);
    EXPECT_TRUE(PopupController::Instance->GetPopup(PopupType::SkinsStore)->IsOpen());
}

TEST_F(SkinsTest, ThePreviewGrowsFromTheCellAndThePopupClosesIt) {
    Own("[]");
    Open("Frames");
    GameObject& root = Find("Canvas/Popups/Skins Store/Content/Card/Frame Preview");
    auto& animations = *root.GetComponent<AvatarFramesBigPreviewAnimations>();
    // A small rectangle as the starting place, so that the growth has a real change of size to
    // make.
    const RectTransform& source = *Find("Canvas/Popups/Skins Store/Content/Card/Title").GetRectTransform();
    root.GetComponent<AvatarFramesBigPreview>()->Show("frame_wood", source);
    EXPECT_TRUE(animations.Blackout->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(animations.ContainerGroup->Alpha(), 0);
    // The content is due at 0.1 + 0.3 = 0.4 s, so at 0.35 s only the growing background may be
    // seen.
    Advance(0.35);
    EXPECT_FLOAT_EQ(animations.ContainerGroup->Alpha(), 0) << "the content comes after the growth, 0.1 + 0.3 s";
    EXPECT_TRUE(animations.FakeBackgroundGroup->GetGameObject().ActiveSelf());
    // At 0.55 s the content is fully shown and the popup's own content behind it has faded out.
    Advance(0.2);
    EXPECT_FLOAT_EQ(animations.ContainerGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(animations.ParentGroup->Alpha(), 0);
    // 0.35 + 0.2 + 0.2 = 0.75 s, past the 0.7 s at which the growing background goes off. By then
    // it has the size of the real one, so the exchange can't be seen.
    Advance(0.2);
    EXPECT_FALSE(animations.FakeBackgroundGroup->GetGameObject().ActiveSelf()) << "off at 0.1 + 0.6 s";
    EXPECT_EQ(animations.FakeBackgroundRect->SizeDelta, animations.DestinationRect->SizeDelta);

    // The preview is not closed by itself here; hiding the popup has to do it.
    PopupController::Instance->HidePopup(PopupType::SkinsStore);
    Step(2);
    EXPECT_FALSE(animations.Blackout->GetGameObject().ActiveSelf());
    EXPECT_FALSE(animations.ContainerGroup->GetGameObject().ActiveSelf());
    // The popup's content was faded out for the preview. It must be brought back, or the popup
    // would be empty when opened again.
    EXPECT_FLOAT_EQ(animations.ParentGroup->Alpha(), 1);
}

} // namespace
} // namespace qv::test
