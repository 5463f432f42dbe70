/*
 * Tests the smile and gift pickers and the send-gift dialog on a running table. A test writes a
 * catalogue, starts the chat, opens a picker and then checks the rows shown, the records behind
 * them and the calls that reach the table's link. The catalogue, the permissions and the pack list
 * must be set before the chat starts. Sent items are also stored in the preferences, which feed
 * the tab of recent items, selected as -1.
 */
#include "gameend/ChatFixture.h"

#include "core/art/GameArt.h"

#include <stdexcept>

#include <climits>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// Smiles of the drawn pack, all of tag "faces" unless told; and the gifts of the demo catalogue.
Json Smiles(int count, const std::string& tag = "faces") {
    // Ten names that have a picture. From index 10 on the name is made from the number, such as
    // "smile_10", which no atlas holds.
    const char* faces[] = {"smile_happy", "smile_wink", "smile_laugh", "smile_love",   "smile_cool",
                           "smile_wow",   "smile_sad",  "smile_angry", "smile_sleepy", "smile_meh"};
    Json chat = Json::array();
    // The index doubles as the priority, so items appear in the order they were made.
    for (int i = 0; i < count; ++i)
        chat.push_back(Item(i < 10 ? faces[i] : "smile_" + std::to_string(i), i, {tag},
                            {{"type", 1}, {"dlc_pack_id", "smiles_1"}}));
    return chat;
}

class ChatGridsTest : public ChatFixture {
protected:
    // With no tags given, two smile tags and one gift tag are used. The second smile tag, "empty",
    // is carried by no item, which makes tab 1 a grid without items.
    void Start(const Json& smiles, Json tags = Json::array(), Json gifts = Json::array()) {
        if (tags.empty())
            tags = {Tag("faces", "smiles", 1, {{"icon", "smile_happy"}}), Tag("empty", "smiles", 2),
                    Tag("prizes", "virtual_gifts", 1)};
        UseCatalogue({{"chat", smiles}, {"chat_tags", tags}, {"virtual_gifts", gifts}});
        AllowChat(true, true, 1234);
        StartChat();
    }

    // The rows the list shows now, by name, with the number of cells each shows.
    std::vector<std::pair<std::string, int>> Rows(ChatItemsPicker& picker) {
        Step(); // The list lays out in its late update.
        std::vector<std::pair<std::string, int>> rows;
        for (GameObject* row : picker.Scroller->Scroller->Content->GetGameObject().Children()) {
            // Row objects can stay behind inactive when the list needs fewer of them, so just the
            // active ones count.
            if (!row->ActiveSelf())
                continue;
            // Counts active cells, because a row keeps all its cell views and hides those beyond
            // the last record.
            int shown = 0;
            for (const auto& cell : row->GetComponent<ChatCellView>()->rowCellViews)
                shown += cell->GetGameObject().ActiveSelf();
            rows.emplace_back(row->Name(), shown);
        }
        return rows;
    }

    static ChatCellView& RowNamed(ChatItemsPicker& picker, std::string_view name) {
        GameObject* row = picker.Scroller->Scroller->Content->GetGameObject().Find(name);
        // Throwing ends the test with the row's name, where a null row would crash on the next
        // line.
        if (!row)
            throw std::runtime_error("no row " + std::string(name));
        return *row->GetComponent<ChatCellView>();
    }
};

TEST_F(ChatGridsTest, ItemsFillRowsOfEight) {
    Start(Smiles(17));
    chat.Smiles->Show();
    // 17 items make 8 + 8 + 1. The last row is still named after its full span, 16 to 23, though
    // it shows a single cell.
    EXPECT_THAT(Rows(*chat.Smiles), ElementsAre(std::pair<std::string, int>{"Cell 0 to 7", 8},
                                                std::pair<std::string, int>{"Cell 8 to 15", 8},
                                                std::pair<std::string, int>{"Cell 16 to 23", 1}));
    EXPECT_EQ(chat.Smiles->Scroller->Records()[16].Index, 16);

    chat.Smiles->DlcPackTabs->SelectTab(1); // A tag that no item carries.
    EXPECT_THAT(Rows(*chat.Smiles), IsEmpty());
}

TEST_F(ChatGridsTest, AMissingPictureShowsThePlaceholderAndTakesNoClick) {
    Start(Smiles(11)); // smile_10 is in no atlas.
    chat.Smiles->Show();
    Step();
    ChatCellView& row = RowNamed(*chat.Smiles, "Cell 8 to 15");
    // Cell 2 of the row that starts at 8 is record 10, the one without a picture; cell 0 is record
    // 8, "smile_sleepy".
    ChatRowCellView& missing = *row.rowCellViews[2];
    ChatRowCellView& drawn = *row.rowCellViews[0];
    EXPECT_FALSE(missing.HasSprite());
    EXPECT_EQ(missing.Smile->CurrentSprite(), missing.Placeholder);
    EXPECT_TRUE(drawn.HasSprite());
    EXPECT_EQ(drawn.Smile->CurrentSprite()->Name, "smile_sleepy");

    // A cell without a picture ignores the click, so the link call expected below can only come
    // from the second one.
    missing.OnClick();
    EXPECT_THAT(CallsOf("Link."), IsEmpty());
    drawn.OnClick(); // Sends at once to all players.
    // Receiver 0 stands for all players.
    EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.SendChatMessage 0 smile_sleepy"));
}

TEST_F(ChatGridsTest, SendingASmileRemembersItCoolsDownAndCloses) {
    Start(Smiles(4));
    ChatSmiles& smiles = *chat.Smiles;
    smiles.Show();
    smiles.SendChatMessageClick(); // The selected record: the first after a refill.

    EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.SendChatMessage 0 smile_happy"));
    // The newest entry is at the front of the remembered list.
    EXPECT_EQ(Preferences().LastChatSmiles().front(), "smile_happy");
    // Sending starts the cooldown and closes the picker in the same call, so both are checked
    // without moving the clock.
    EXPECT_FALSE(smiles.ButtonCooldown->RelatedButton->Interactable());
    EXPECT_FALSE(smiles.ChatAnim->IsOpen());

    smiles.Show();
    smiles.DlcPackTabs->SelectTab(-1);
    EXPECT_THAT(Codenames(*smiles.Scroller), ElementsAre("smile_happy"));
}

TEST_F(ChatGridsTest, TheSelectionMovesFromRecordToRecord) {
    Start(Smiles(4));
    chat.Smiles->Show();
    ChatItemsScroller& grid = *chat.Smiles->Scroller;
    ASSERT_EQ(grid.SelectedData()->Index, 0);
    // Selecting the record that is already selected comes first, to show that it doesn't disturb
    // the move to record 2.
    grid.Select(0);
    grid.Select(2);
    EXPECT_EQ(grid.SelectedData()->Index, 2);
    // Both flags are checked, as the old record has to be cleared when the new one is marked.
    EXPECT_TRUE(grid.Records()[2].IsSelected);
    EXPECT_FALSE(grid.Records()[0].IsSelected);

    chat.Smiles->DlcPackTabs->SelectTab(1); // Empty.
    // Index 3 was valid in the previous tab. With no records the call is ignored and there is no
    // selected record, rather than a stale one.
    grid.Select(3);
    EXPECT_EQ(grid.SelectedData(), nullptr);
}

TEST_F(ChatGridsTest, PricesShowOnlyAboveNothing) {
    Json gifts = Json::array();
    // The price also serves as the priority, so the expected order is -3, 0, 5: heart, rose, cake.
    for (const auto& [codename, price] : {std::pair{"gift_rose", 0}, {"gift_heart", -3}, {"gift_cake", 5}})
        gifts.push_back(Item(codename, price, {"prizes"}, {{"price_chips", price}, {"dlc_pack_id", "gifts_1"}}));
    // The empty tags make Start use its defaults, among them the "prizes" tag these gifts need.
    Start(Smiles(1), {}, gifts);
    chat.Gifts->Show();
    Step();
    ChatCellView* row = &RowNamed(*chat.Gifts, "Cell 0 to 7");
    ASSERT_THAT(Codenames(*chat.Gifts->Scroller), ElementsAre("gift_heart", "gift_rose", "gift_cake"));
    const bool shown[] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
        // Zero and negative prices are both hidden; a price shows from 1 upwards.
        const GameObject& price = row->rowCellViews[i]->PriceText->GetGameObject();
        EXPECT_EQ(price.ActiveSelf(), shown[i]) << i;
        // The chips icon goes with the price.
        const GameObject* icon = price.Find("Chips Icon");
        ASSERT_NE(icon, nullptr) << i;
        // Asks for the state in the hierarchy, because the icon is a child of the price and
        // vanishes with it even if its own flag stays on.
        EXPECT_EQ(icon->ActiveInHierarchy(), shown[i]) << i;
        EXPECT_NE(icon->GetComponent<Image>()->GetSprite(), nullptr) << i;
    }
    EXPECT_EQ(row->rowCellViews[2]->PriceText->GetText(), "5");
}

TEST_F(ChatGridsTest, ItemsOfAWithdrawnPackAreNotOffered) {
    Json gifts = Json::array();
    gifts.push_back(Item("gift_old", 1, {"prizes"}, {{"dlc_pack_id", "gifts_withdrawn"}}));
    gifts.push_back(Item("gift_rose", 2, {"prizes"}, {{"dlc_pack_id", "gifts_1"}}));
    // The pack of this gift is available, so it is left out for its own "deleted" mark.
    gifts.push_back(Item("gift_cake", 3, {"prizes"}, {{"dlc_pack_id", "gifts_1"}, {"deleted", true}}));
    Start(Smiles(1), {}, gifts);
    // All three are remembered, to show that the tab of recent items applies the same filter as
    // the tag tab.
    Preferences().AddLastChatGift("gift_rose");
    Preferences().AddLastChatGift("gift_cake");
    Preferences().AddLastChatGift("gift_old");

    chat.Gifts->Show();
    EXPECT_THAT(Codenames(*chat.Gifts->Scroller), ElementsAre("gift_rose"));
    chat.Gifts->DlcPackTabs->SelectTab(-1);
    ASSERT_THAT(Codenames(*chat.Gifts->Scroller), ElementsAre("gift_rose"));
    // Rose was remembered first and has two newer entries before it. Index 0 shows that records
    // are numbered after filtering, with no gaps.
    EXPECT_EQ(chat.Gifts->Scroller->Records()[0].Index, 0);
}

TEST_F(ChatGridsTest, AStripWithoutTagsOpensAnEmptyGrid) {
    // The list of tags is not empty, so Start keeps it, and the smile strip ends up with no tag at
    // all.
    Start(Smiles(3), {Tag("prizes", "virtual_gifts", 1)});
    ASSERT_TRUE(chat.Smiles->IsInitiated()) << "the packs are there, the tags are not";
    chat.Smiles->Show();
    EXPECT_TRUE(chat.Smiles->ChatAnim->IsOpen());
    EXPECT_THAT(Codenames(*chat.Smiles->Scroller), IsEmpty());
    // With no record there is no selection, and sending does nothing.
    chat.Smiles->SendChatMessageClick();
    EXPECT_THAT(CallsOf("Link."), IsEmpty());
}

TEST_F(ChatGridsTest, WithoutPacksOfItsKindAPickerNeverOpens) {
    // Has to come before Start, which copies this list into the packs object. Only gift packs
    // remain.
    packList = {{ChatPackKind::Gifts, "gifts_1", GameArt::GiftsPack}};
    Start(Smiles(3));
    EXPECT_FALSE(chat.Smiles->IsInitiated());
    EXPECT_TRUE(chat.Gifts->IsInitiated());
    // Over five seconds pass, so a retry on a timer of that length would have run.
    Advance(5.1);
    EXPECT_FALSE(chat.Smiles->IsInitiated()) << "no retry once the packs are known to hold none";
    chat.Smiles->Show();
    EXPECT_FALSE(chat.Smiles->ChatAnim->IsOpen());
}

// The send-gift dialog, opened from the gift picker of the demo catalogue.
class ChatUserGiftTest : public ChatFixture {
protected:
    // Player 2 accepts phrases but no gifts, player 3 accepts both, and the local user sits at 1.
    // Several tests below rely on 3 being the only possible receiver.
    void SetUp() override {
        UseDemoCatalogue();
        AllowChat(true, true, 1234);
        StartChat(1, {true, false}, {true, true});
        dialog = chat.UserGift;
    }

    // Returns a copy, so tests can change its fields without touching the catalogue. An unknown
    // codename fails the test and yields an empty description.
    ProductDescription Gift(const std::string& codename) {
        for (const ProductDescription& gift : *Registry().Products()->VirtualGifts())
            if (gift.Codename == codename)
                return gift;
        ADD_FAILURE() << "no gift " << codename;
        return {};
    }

    // Opens the dialog through the picker, as a click on the gift's cell does.
    void Choose(const std::string& codename) {
        chat.Gifts->Show();
        ChatRowCellData record;
        // Only the description is filled in; the index and the selection flag of the record keep
        // their defaults.
        record.ProductDescription = Gift(codename);
        chat.Gifts->SendChatMessageClick(record);
    }

    ChatUserGift* dialog = nullptr;
};

TEST_F(ChatUserGiftTest, AGiftOpensWithOneCopyItsPriceAndItsDays) {
    Choose("gift_rose"); // 50 chips, 72 hours.
    EXPECT_TRUE(dialog->ChatAnimations->IsOpen());
    EXPECT_FALSE(chat.Gifts->ChatAnim->IsOpen()) << "the picker closes";
    EXPECT_EQ(dialog->CountLabel->GetText(), "1");
    EXPECT_EQ(dialog->PriceLabel->GetText(), "50");
    EXPECT_EQ(dialog->DurationLabel->GetText(), Translate("Popup/UserGift/Date", 3));
    // The 1234 chips given in SetUp, shortened to two decimals.
    EXPECT_EQ(dialog->ChipsValue->GetText(), "1.23K");
    EXPECT_EQ(dialog->GiftNameLabel->GetText(), Translate("VirtualGifts/gift_rose"));
    EXPECT_EQ(dialog->Destinations->GetReceiverPosition(), 3) << "the first other player who accepts gifts";
    EXPECT_TRUE(dialog->CurrencyIcon->GetSprite());

    ProductDescription day = Gift("gift_heart");
    // Whole days are counted and the rest is dropped: 47 hours are 1 day, where rounding would
    // give 2.
    day.Duration = 47;
    dialog->Show(day);
    EXPECT_EQ(dialog->DurationLabel->GetText(), Translate("Popup/UserGift/Date", 1));
}

TEST_F(ChatUserGiftTest, TheSliderCountsWholeCopiesHalfToEven) {
    Choose("gift_rose");
    dialog->CountSlider->WholeNumbers = false; // The dialog rounds what a slider of any steps gives.
    struct Case {
        float Value;
        const char* Count;
        const char* Price;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The price follows the rounded
    // count at 50 each, so 2.5 costs 100 and not 125.
    for (const Case& c : {Case{3, "3", "150"}, Case{2.5f, "2", "100"}, Case{3.5f, "4", "200"}, Case{1, "1", "50"}}) {
        SCOPED_TRACE(c.Value);
        dialog->CountSlider->SetValueWithoutNotify(c.Value);
        // The count is read from the slider and not from the argument, so passing 0 changes
        // nothing. The value was set without notice to keep this the only call.
        dialog->CountValueChanged(0);
        EXPECT_EQ(dialog->CountLabel->GetText(), c.Count);
        EXPECT_EQ(dialog->PriceLabel->GetText(), c.Price);
    }
    // The product of two largest ints is cut to MaxPrice. Ten times the largest int exceeds 32
    // bits yet comes out exact, so the sum is done in a wider type.
    EXPECT_EQ(ChatUserGift::TotalPrice(INT_MAX, INT_MAX), ChatUserGift::MaxPrice);
    EXPECT_EQ(ChatUserGift::TotalPrice(INT_MAX, 10), 21'474'836'470) << "no overflow";
    EXPECT_EQ(ChatUserGift::TotalPrice(1'000'000, 10), 10'000'000);
}

TEST_F(ChatUserGiftTest, SendingHandsTheGiftToTheTableWithBothSwitches) {
    Choose("gift_rose");
    dialog->CountSlider->SetValue(2);
    dialog->PrivateToggle->SetIsOn(true);
    dialog->Send();
    // The two last words are the private and the anonymous switch; setting just one of them shows
    // that they are not swapped.
    EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.SendVirtualGift user-3 gift_rose 2 true false"));
    EXPECT_EQ(Preferences().LastChatGifts().front(), "gift_rose");
    EXPECT_FALSE(dialog->ChatAnimations->IsOpen());

    Choose("gift_cake"); // The switches are off on every opening, the count back at one.
    EXPECT_FALSE(dialog->PrivateToggle->IsOn());
    EXPECT_FALSE(dialog->AnonToggle->IsOn());
    EXPECT_EQ(dialog->CountLabel->GetText(), "1");
    chat.Gifts->Show();
    EXPECT_TRUE(chat.Gifts->DlcPackTabs->Tabs()[0]->GetGameObject().ActiveSelf());
}

TEST_F(ChatUserGiftTest, AGiftsNameComesFromTheCatalogue) {
    EXPECT_EQ(chat.Gifts->GetNameText("gift_cake"), Translate("VirtualGifts/gift_cake"));
    // An unknown codename gives an empty text and not the translation key.
    EXPECT_EQ(chat.Gifts->GetNameText("gift_nowhere"), "");
}

TEST_F(ChatUserGiftTest, AGiftForAllPlayersIsNotSent) {
    Choose("gift_rose");
    EXPECT_FALSE(dialog->Destinations->RadioItems[0]->Toggle->Interactable());
    // The toggle for all players can't be chosen, so the receiver is set from code to reach the
    // check inside Send. The gift must be neither sent nor remembered.
    dialog->Destinations->SetReceiver(0);
    dialog->Send();
    EXPECT_THAT(CallsOf("Link."), IsEmpty());
    EXPECT_THAT(Preferences().LastChatGifts(), IsEmpty());
}

TEST_F(ChatUserGiftTest, AGiftThatCannotBeShownOpensNothing) {
    struct Case {
        const char* Name;
        bool Hidden, Deleted;
        std::string Pack, Codename;
    };
    // Each case spoils one property and leaves the others valid, so each condition is shown to be
    // enough by itself to keep the dialog closed.
    const Case cases[] = {{"hidden", true, false, "gifts_1", "gift_rose"},
                          {"deleted", false, true, "gifts_1", "gift_rose"},
                          {"withdrawn pack", false, false, "gifts_withdrawn", "gift_rose"},
                          {"missing pack", false, false, "gifts_9", "gift_rose"},
                          {"no picture", false, false, "gifts_1", "gift_nowhere"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new copy for each case, so that a flag set for one doesn't carry over to the next.
        ProductDescription gift = Gift("gift_rose");
        gift.Hidden = c.Hidden;
        gift.Deleted = c.Deleted;
        gift.DlcPackId = c.Pack;
        gift.Codename = c.Codename;
        dialog->Show(gift);
        EXPECT_FALSE(dialog->ChatAnimations->IsOpen());
    }
}

TEST_F(ChatUserGiftTest, AProfileOpensThePickerWithItsPlayerAsTheReceiver) {
    // Moves the receiver away from 3, which the dialog may already have picked as the first player
    // who accepts gifts. The 3 at the end then comes from the user id passed to Show.
    dialog->SetReceiver(0);
    chat.Gifts->Show("user-3");
    EXPECT_TRUE(chat.Gifts->ChatAnim->IsOpen());
    EXPECT_EQ(dialog->Destinations->GetReceiverPosition(), 3);
}

} // namespace
} // namespace qv::test
