/*
 * Drives the phrase picker through a chat on a simulated table and checks what its rows, tabs and
 * panel show, what goes out over the link and what the preferences remember. SetUp loads the
 * catalogue before the chat starts, so the picker is ready in the first fixture, while the waiting
 * fixture leaves the catalogue out to exercise the retry. The panel fixture builds on the first
 * and steps the clock with Advance to catch the shared animation midway and at its ends.
 */
#include "gameend/ChatFixture.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// Ten phrases p0 to p9 of priority 10 - i: tag "three" holds p2, p4 and p6 and the deleted p8, tag "rest" the others.
Json TenPhrases() {
    Json chat = Json::array();
    for (int i = 0; i < 10; ++i) {
        // p8 carries the tag as well as the deleted mark, so a listing of the tag proves that the
        // mark filters it out.
        const std::string tag = i == 2 || i == 4 || i == 6 || i == 8 ? "three" : "rest";
        // Phrases sort by ascending priority: p9 has 10 - 9 = 1 and comes first, p0 has 10 and
        // comes last. This runs against the insertion order, so a list that merely kept insertion
        // order would fail the tests.
        chat.push_back(Item("p" + std::to_string(i), 10 - i, {tag},
                            {{"type", 0}, {"deleted", i == 8}, {"price_chips", i == 1 ? 5 : 0}}));
    }
    // Priorities 1 and 2 put "rest" at tab index 0 and "three" at index 1, which SelectTab(1)
    // below relies on.
    return {{"chat", chat},
            {"chat_tags", {Tag("rest", "phrases", 1), Tag("three", "phrases", 2)}},
            {"virtual_gifts", Json::array()}};
}

class ChatPhrasesTest : public ChatFixture {
protected:
    // The catalogue has to be there before StartChat: a picker started without one is not
    // initiated until a later retry, and the tests here use its rows at once.
    void SetUp() override {
        AllowChat();
        UseCatalogue(TenPhrases());
        StartChat();
        phrases = chat.Phrases;
    }

    // The index is a place among the rows, not a phrase number; at() throws for a place that does
    // not exist.
    ChatPhraseView& Row(int i) const { return *phrases->PhrasesList->Rows().at(i); }

    ChatPhrases* phrases = nullptr;
};

TEST_F(ChatPhrasesTest, EveryPhraseGetsARowAndFourSpareOnesWait) {
    ASSERT_TRUE(phrases->IsInitiated());
    const auto& rows = phrases->PhrasesList->Rows();
    // Ten catalogue phrases, the deleted p8 among them, plus the four spares. This is an ASSERT
    // because the loop goes on to read rows 0 to 13.
    ASSERT_EQ(rows.size(), 14u);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(Row(i).GetGameObject().ActiveSelf(), i < 10) << i;
    EXPECT_TRUE(Row(0).IsSelected);
    EXPECT_EQ(Row(0).Background->GetSprite(), Row(0).SelectedBG);
    EXPECT_EQ(Row(0).ProductDescription->Codename, "p9") << "the catalogue's order, by priority";
}

TEST_F(ChatPhrasesTest, ATagListsItsVisiblePhrasesByPriority) {
    phrases->Show();
    phrases->DlcPackTabs->SelectTab(1);
    // Their priorities are 4, 6 and 8; p8, with 2, would lead the list if it were let through.
    EXPECT_THAT(ActivePhrases(), ElementsAre("p6", "p4", "p2")) << "p8 is deleted";
    EXPECT_TRUE(Row(0).IsSelected);
    EXPECT_FALSE(Row(1).IsSelected);
    // Rows are refilled when the tab changes: row 1 now carries the second phrase of this tag.
    EXPECT_EQ(Row(1).PhraseText->GetText(), Translate("Chat/p4"));
}

TEST_F(ChatPhrasesTest, APriceShowsOnlyWhenThereIsOne) {
    phrases->Show(); // Tag "rest": p9, p7, p5, p3, p1, p0.
    EXPECT_THAT(ActivePhrases(), ElementsAre("p9", "p7", "p5", "p3", "p1", "p0"));
    EXPECT_FALSE(Row(0).PriceText->GetGameObject().ActiveSelf());
    // p1 alone has a price, 5 chips, and is fifth in this tag, hence row 4. Row 0 is p9 with price
    // 0, so its price object stays off.
    EXPECT_TRUE(Row(4).PriceText->GetGameObject().ActiveSelf());
    EXPECT_EQ(Row(4).PriceText->GetText(), "5");
}

TEST_F(ChatPhrasesTest, TheRecentTabSkipsWhatTheCatalogueNoLongerHolds) {
    Preferences().AddLastChatPhrase("p3");
    Preferences().AddLastChatPhrase("gone");
    phrases->Show();
    phrases->DlcPackTabs->SelectTab(-1);
    // The preferences still name "gone", but it takes no row, and the selection falls on p3.
    EXPECT_THAT(ActivePhrases(), ElementsAre("p3"));
    EXPECT_TRUE(Row(0).IsSelected);
}

TEST_F(ChatPhrasesTest, SendingGoesToTheChosenSeatAndClosesThePanel) {
    phrases->Show();
    // Receiver and row are both picked before the send, which reads them: seat 2, and p7 as the
    // second phrase of "rest".
    phrases->Destinations->SetReceiver(2);
    phrases->PhrasesList->OnClick(Row(1));
    EXPECT_FALSE(Row(0).IsSelected);
    phrases->SendChatMessageClick();

    EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.SendChatMessage 2 p7"));
    EXPECT_EQ(Preferences().LastChatPhrases().front(), "p7");
    // No time has passed since the send, so the lock is set by the send itself; by 1.05 s it is
    // gone again.
    EXPECT_FALSE(phrases->ButtonCooldown->RelatedButton->Interactable()) << "cooling down";
    EXPECT_FALSE(phrases->ChatAnim->IsOpen());
    Advance(1.05);
    EXPECT_TRUE(phrases->ButtonCooldown->RelatedButton->Interactable());

    phrases->Show();
    // Place 0 is the recent tab, which stays hidden until a phrase is remembered; the send above
    // stored p7.
    EXPECT_TRUE(phrases->DlcPackTabs->Tabs()[0]->GetGameObject().ActiveSelf());
}

TEST_F(ChatPhrasesTest, AListWithoutPhrasesSendsNothing) {
    phrases->Show();
    phrases->DlcPackTabs->SelectTab(-1); // Nothing sent yet.
    EXPECT_THAT(ActivePhrases(), IsEmpty());
    // With no current phrase the send has nothing to work on, so neither the link nor the recent
    // list is touched.
    EXPECT_EQ(phrases->PhrasesList->GetCurrentProductDescription(), nullptr);
    phrases->SendChatMessageClick();
    EXPECT_THAT(CallsOf("Link."), IsEmpty());
    EXPECT_THAT(Preferences().LastChatPhrases(), IsEmpty());
}

TEST_F(ChatPhrasesTest, AProfileOpensWithItsPlayerPresetAndAStrangerPresetsNobody) {
    phrases->Show("user-3");
    EXPECT_EQ(phrases->Destinations->GetReceiverPosition(), 3);
    phrases->HideImmediately();
    // Puts the receiver back to nobody in particular, so that a position other than 0 after the
    // next Show could come only from the unknown user.
    phrases->Destinations->SetReceiver(0);
    phrases->Show("somebody-else");
    EXPECT_EQ(phrases->Destinations->GetReceiverPosition(), 0);
    EXPECT_TRUE(phrases->ChatAnim->IsOpen());
}

TEST_F(ChatPhrasesTest, AnIncomingPhraseReadsItsTextFromTheCatalogue) {
    EXPECT_EQ(phrases->GetNameText("p4"), Translate("Chat/p4"));
    // An unknown codename gives an empty text, not the codename itself.
    EXPECT_EQ(phrases->GetNameText("nothing"), "");
}

TEST_F(ChatPhrasesTest, TheOpenButtonFollowsTheUsersChatSwitch) {
    EXPECT_TRUE(phrases->OpenButtonContainer->ActiveSelf());
    AllowChat(false);
    phrases->UpdateOpenButton();
    EXPECT_FALSE(phrases->OpenButtonContainer->ActiveSelf());
}

// Before the catalogue comes: the picker retries every 5 s, and shrinking the panel meanwhile keeps the retry.
class ChatPhrasesWaitingTest : public ChatFixture {};

TEST_F(ChatPhrasesWaitingTest, APickerWaitingForTheCatalogueGetsItEvenWhenMinimisedMeanwhile) {
    AllowChat();
    StartChat();
    ChatPhrases& phrases = *chat.Phrases;
    ASSERT_FALSE(phrases.IsInitiated());
    phrases.Show();
    EXPECT_FALSE(phrases.ChatAnim->IsOpen()) << "nothing opens before the catalogue";

    phrases.Minimize();
    phrases.Maximize();
    UseCatalogue(TenPhrases());
    // The catalogue is already loaded at both checks, so the picker learns of it by its own retry:
    // 4.9 s falls just short of 5 s, and 4.9 + 0.2 = 5.1 s goes just past it.
    Advance(4.9);
    EXPECT_FALSE(phrases.IsInitiated());
    Advance(0.2);
    EXPECT_TRUE(phrases.IsInitiated());
    phrases.Show();
    EXPECT_TRUE(phrases.ChatAnim->IsOpen());
}

TEST_F(ChatPhrasesWaitingTest, ACatalogueWithoutPhraseTagsNeverOpensThePicker) {
    AllowChat();
    Json catalogue = TenPhrases();
    catalogue["chat_tags"] = Json::array();
    UseCatalogue(catalogue);
    StartChat();
    EXPECT_FALSE(chat.Phrases->IsInitiated());
    // Takes in the retry at 5 s: phrases without tags are refused then as well as at the start.
    Advance(5.1);
    EXPECT_FALSE(chat.Phrases->IsInitiated());
}

// The panel animation that the three pickers and the send-gift dialog share.
class ChatPanelTest : public ChatPhrasesTest {
protected:
    ChatPanelAnimations& Anim() const { return *phrases->ChatAnim; }
};

TEST_F(ChatPanelTest, ShowingZoomsAndFadesInOverASixthOfASecond) {
    phrases->Show();
    RectTransform& container = *Anim().Container;
    // The starting values are in place as soon as Show returns, and GamePlayBlock is on from that
    // moment, not from the end of the fade.
    EXPECT_FLOAT_EQ(container.LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(Anim().ContainerGroup->Alpha(), 0);
    EXPECT_TRUE(Anim().GamePlayBlock->ActiveSelf());
    // Half of 1/6 s: the scale stands at 0.8 + 0.5 * 0.2 = 0.9 and the alpha at 0.5.
    Advance(1.0 / 12);
    EXPECT_NEAR(container.LocalScale().x, 0.9f, 1e-3) << "in-out cubic is halfway at half the time";
    EXPECT_NEAR(Anim().ContainerGroup->Alpha(), 0.5f, 1e-3);
    Advance(1.0 / 12);
    EXPECT_FLOAT_EQ(container.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Anim().ContainerGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(Anim().Blackout->GetColor().a, 1);
}

TEST_F(ChatPanelTest, TheMinimisedPanelStandsByTheCanvasHeight) {
    struct Case {
        float Height;
        float Phrase, Smile, Gift;
    };
    // For 100 more units of height each position grows by 35, as in 516 + 35 = 551. The phrase
    // panel stands 36 below the other three at both heights.
    for (const Case& c : {Case{750, 516, 552, 552}, Case{850, 551, 587, 587}}) {
        SCOPED_TRACE(c.Height);
        EXPECT_FLOAT_EQ(phrases->ChatAnim->MinimizedY(c.Height), c.Phrase);
        EXPECT_FLOAT_EQ(chat.Smiles->ChatAnim->MinimizedY(c.Height), c.Smile);
        EXPECT_FLOAT_EQ(chat.Gifts->ChatAnim->MinimizedY(c.Height), c.Gift);
        EXPECT_FLOAT_EQ(chat.UserGift->ChatAnimations->MinimizedY(c.Height), c.Gift);
    }

    phrases->Show();
    // Outlasts the opening of 1/6 s, so the shrinking starts from a settled panel.
    Advance(0.2);
    phrases->Minimize();
    Advance(0.2);
    const float height = Anim().CanvasRect->Size().y;
    EXPECT_FLOAT_EQ(Anim().Container2->AnchoredPosition.y, Anim().MinimizedY(height));
    EXPECT_FLOAT_EQ(Anim().Container2->LocalScale().x, 0.7f);
    EXPECT_TRUE(Anim().MaximizeButton->ActiveSelf());
    EXPECT_FALSE(Anim().GamePlayBlock->ActiveSelf());
    EXPECT_FALSE(Anim().ButtonsGroup->Interactable);
}

TEST_F(ChatPanelTest, ARestoreWaitsThreeQuartersOfASecondAndAMinimiseDropsIt) {
    phrases->Show();
    phrases->Minimize();
    Advance(0.2);
    phrases->Maximize();
    // 0.7 s falls short of the 0.75 s wait; 0.7 + 0.1 = 0.8 s goes past it.
    Advance(0.7);
    EXPECT_TRUE(Anim().IsMinimized());
    Advance(0.1);
    EXPECT_FALSE(Anim().IsMinimized());

    phrases->Minimize();
    Advance(0.2);
    phrases->Maximize();
    Advance(0.5);
    phrases->Minimize();
    // Half a second of the wait was already over, so one more second would have seen the restore
    // through had Minimize not cancelled it.
    Advance(1);
    EXPECT_TRUE(Anim().IsMinimized()) << "the restore was dropped";

    phrases->Show(); // Opening a minimised panel restores it at once.
    EXPECT_FALSE(Anim().IsMinimized());
    EXPECT_FALSE(Anim().MaximizeButton->ActiveSelf());
}

TEST_F(ChatPanelTest, AClosedPanelNeitherShrinksNorGrowsAndHidingForgetsTheShrinking) {
    Anim().Minimize();
    EXPECT_FALSE(Anim().IsMinimized());
    phrases->Show();
    Anim().Maximize();
    // 0.8 is the scale at which the opening begins, and no time has passed since Show.
    EXPECT_FLOAT_EQ(Anim().Container->LocalScale().x, 0.8f) << "Maximize on an open panel changed nothing";

    Anim().Minimize();
    Advance(0.2);
    // No Advance follows: Hide clears the minimised state and turns the objects off within the
    // call.
    phrases->Hide();
    EXPECT_FALSE(Anim().IsOpen());
    EXPECT_FALSE(Anim().IsMinimized());
    EXPECT_FALSE(Anim().MaximizeButton->ActiveSelf());
    EXPECT_FALSE(Anim().Blackout->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Anim().Container->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace qv::test
