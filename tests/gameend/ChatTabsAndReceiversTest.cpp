/*
 * Checks the strip of tag tabs and the strip of receivers that the chat dialogs use. The tab tests
 * build a strip of their own from a small tag list and record what its callback reports, while one
 * test confirms that the chat has put its own objects into the table. The receiver tests start a
 * chat with chosen seats and settings, then compare which items can be pressed, which one is on
 * and which table position it stands for.
 */
#include "gameend/ChatFixture.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

// At first `tabs` is the phrase picker's own strip; InitTabs points it at a new one, so a test
// that needs chosen tags must call InitTabs before reading it.
class ChatTabsTest : public ChatFixture {
protected:
    void SetUp() override {
        UseDemoCatalogue();
        AllowChat();
        StartChat();
        tabs = chat.Phrases->DlcPackTabs.Get();
    }

    // Makes the strip anew from `list`, counting what it reports.
    void InitTabs(const std::vector<ChatTag>& list) {
        // The new strip borrows the template, root and content group of the picker's strip, and
        // they have to be set before Init uses them. A null tag, which stands for the recent tab,
        // is recorded as "(recent)" to keep it apart from a tag whose codename is empty.
        Build([&] { tabs = &GameObject::Create("Strip").AddComponent<DlcPackTabs>(); });
        tabs->TabTemplate = chat.Phrases->DlcPackTabs->TabTemplate;
        tabs->TabsRoot = chat.Phrases->DlcPackTabs->TabsRoot;
        tabs->TabContentGroup = chat.Phrases->DlcPackTabs->TabContentGroup;
        tabs->Init(list, [this](const ChatTag* tag) { reported.push_back(tag ? tag->Codename : "(recent)"); });
    }

    static ChatTag TagOf(const std::string& codename, int priority, bool hidden = false) {
        ChatTag tag;
        tag.Codename = codename;
        tag.Priority = priority;
        tag.Hidden = hidden;
        // The strip takes its own type from its tags: TagType answers "phrases" for these.
        tag.Type = ChatTag::Phrases;
        return tag;
    }

    std::vector<int> Indices() const {
        std::vector<int> indices;
        for (const auto& tab : tabs->Tabs())
            indices.push_back(tab->Index());
        return indices;
    }

    DlcPackTabs* tabs = nullptr;
    std::vector<std::string> reported;
};

TEST_F(ChatTabsTest, TagsStandByPriorityAfterTheRecentTabAndHiddenOnesGetNone) {
    InitTabs({TagOf("alpha", 2), TagOf("beta", 1, true), TagOf("gamma", 1)});

    // The recent tab has index -1 and comes first, so a tab's place in Tabs() is its index plus
    // one. Gamma (priority 1) gets 0 and alpha (2) gets 1; the hidden beta takes no index, though
    // its priority equals gamma's.
    EXPECT_THAT(Indices(), ElementsAre(-1, 0, 1));
    EXPECT_EQ(tabs->List()[0].Codename, "gamma");
    EXPECT_EQ(tabs->List()[1].Codename, "alpha");
    EXPECT_EQ(tabs->SelectedTabIndex(), 0);
    // Init selects tab 0 without calling back, so a caller has to fill its first list itself.
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(tabs->TagType(), "phrases");
    EXPECT_FALSE(tabs->Tabs()[0]->GetGameObject().ActiveSelf()) << "no recent phrases yet";
}

TEST_F(ChatTabsTest, OnlyTheSelectedTabIsLitAndLocked) {
    InitTabs({TagOf("alpha", 2), TagOf("gamma", 1)});
    tabs->SelectTab(1);

    for (const auto& tab : tabs->Tabs()) {
        const bool selected = tab->Index() == 1;
        SCOPED_TRACE(tab->Index());
        // The selected tab cannot be pressed again, and index 1 is alpha because gamma's lower
        // priority number puts it first.
        EXPECT_EQ(tab->Button->Interactable(), !selected);
        EXPECT_FLOAT_EQ(tab->ContentGroup->Alpha(), selected ? 1.0f : 0.5f);
        EXPECT_EQ(tab->Background->GetSprite(), selected ? tab->ActiveSprite : tab->NeutralSprite);
    }
    EXPECT_THAT(reported, ElementsAre("alpha"));
}

TEST_F(ChatTabsTest, AnInvokedSelectionBlanksTheContentForATenthOfASecond) {
    InitTabs({TagOf("alpha", 2), TagOf("gamma", 1)});
    CanvasGroup& content = *tabs->TabContentGroup;

    // With false the selection neither blanks the content nor calls back.
    tabs->SelectTab(1, false);
    EXPECT_FLOAT_EQ(content.Alpha(), 1);
    EXPECT_TRUE(reported.empty());

    // The index is the one already selected, yet the call still blanks and reports: a repeated
    // selection is not skipped.
    tabs->SelectTab(1, true);
    EXPECT_FLOAT_EQ(content.Alpha(), 0);
    // 0.09 s is just short of the tenth, and 0.09 + 0.02 = 0.11 s just past it.
    Advance(0.09);
    EXPECT_FLOAT_EQ(content.Alpha(), 0);
    Advance(0.02);
    EXPECT_FLOAT_EQ(content.Alpha(), 1);
    EXPECT_THAT(reported, ElementsAre("alpha"));
}

TEST_F(ChatTabsTest, TheRecentTabShowsOnceSomethingWasSentAndReportsNoTag) {
    InitTabs({TagOf("alpha", 2)});
    GameObject& recent = tabs->Tabs()[0]->GetGameObject();
    ASSERT_FALSE(recent.ActiveSelf());

    Preferences().AddLastChatPhrase("hello");
    // The strip is told to look at the preferences again after the phrase is added.
    tabs->UpdateFirstTab();
    EXPECT_TRUE(recent.ActiveSelf());

    tabs->SelectTab(-1);
    EXPECT_THAT(reported, ElementsAre("(recent)"));
    // Index -1 has no tag behind it, so callers must expect null here while the recent tab is
    // selected.
    EXPECT_EQ(tabs->SelectedChatTag(), nullptr);
    EXPECT_FALSE(tabs->Tabs()[0]->Button->Interactable());
}

TEST_F(ChatTabsTest, AStripWithoutTagsHasNoTypeAndAnEmptyListWhenReselected) {
    Preferences().AddLastChatPhrase("hello");
    InitTabs({});

    EXPECT_EQ(tabs->TagType(), "none");
    ASSERT_EQ(tabs->Tabs().size(), 1u);
    // A remembered phrase would normally bring up the recent tab, but a strip without tags keeps
    // it hidden.
    EXPECT_FALSE(tabs->Tabs()[0]->GetGameObject().ActiveSelf());
    tabs->SelectLastTab();
    EXPECT_THAT(reported, ElementsAre("")) << "index 0 has no tag: a tag without a codename, which lists nothing";
}

TEST_F(ChatTabsTest, TheChatTakesThePlaceOfTheTablesStandInsAndGivesEverySeatItsEffects) {
    // A table pointer to some other type would be cast to null and miss the equality, so each line
    // checks both the type and that it is the same object.
    EXPECT_EQ(dynamic_cast<ChatPhrases*>(table->ChatPhrases.Get()), chat.Phrases);
    EXPECT_EQ(dynamic_cast<ChatSmiles*>(table->ChatSmiles.Get()), chat.Smiles);
    EXPECT_EQ(dynamic_cast<ChatGifts*>(table->ChatGifts.Get()), chat.Gifts);
    EXPECT_EQ(dynamic_cast<ChatUserGift*>(table->ChatUserGift.Get()), chat.UserGift);
    EXPECT_NE(dynamic_cast<ChatUserGiftAnimator*>(table->ChatUserGiftAnimatorMid.Get()), nullptr);
    for (PlayerView* seat : table->Players) {
        EXPECT_NE(dynamic_cast<PlayerSmileView*>(seat->SmileView.Get()), nullptr);
        EXPECT_NE(dynamic_cast<ChatUserGiftAnimator*>(seat->ChatUserGiftAnimator.Get()), nullptr);
    }
    for (const std::string& call : startCalls)
        EXPECT_FALSE(call.starts_with("ChatPhrases.")) << call << ": a stand-in still took the update";
    EXPECT_TRUE(chat.Phrases->IsInitiated() && chat.Smiles->IsInitiated() && chat.Gifts->IsInitiated());
}

// The receiver strips of the phrase picker and of the send-gift dialog, on a table whose user sits at 1: the
// players at 2 and 3 are shown at the left (1) and right (3).
class ChatReceiversTest : public ChatFixture {
protected:
    // Does not start the chat: each test calls StartChat with the user's seat and the settings it
    // needs.
    void SetUp() override {
        UseDemoCatalogue();
        AllowChat();
    }
};

TEST_F(ChatReceiversTest, WhoCanBeChosenFollowsTheOthersSettings) {
    struct Case {
        const char* Name;
        Accepts Second, Third;
        bool Gift;
        std::vector<bool> Interactable; // By anchor: all, left, top, right.
        int On;
        bool Send;
    };
    // The first flag of Accepts is for phrases, the second for gifts. In the refusing rows the
    // other flag is mostly left true, so a strip reading the wrong one would show. The top anchor
    // has no player and is off throughout. Phrases may go to all, gifts need one receiver: when
    // the left refuses, the choice moves to the right.
    const Case cases[] = {
        {"phrases, both accept", {}, {}, false, {true, true, false, true}, 0, true},
        {"phrases, nobody accepts", {false, true}, {false, true}, false, {true, false, false, false}, 0, false},
        {"gifts, the first refuses", {true, false}, {true, true}, true, {false, false, false, true}, 3, true},
        {"gifts, nobody accepts", {true, false}, {true, false}, true, {false, false, false, false}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartChat(1, c.Second, c.Third);
        const ChatDestinations& strip = c.Gift ? *chat.UserGift->Destinations : *chat.Phrases->Destinations;
        EXPECT_EQ(Interactable(strip), c.Interactable);
        EXPECT_EQ(OnItem(strip), c.On);
        EXPECT_EQ(strip.SendButton->Interactable(), c.Send);
        // With the user at 1 the right anchor, 3, happens to be position 3 as well; item 0 gives
        // 0, also when nobody accepts.
        EXPECT_EQ(strip.GetReceiverPosition(), c.On == 3 ? 3 : 0);
        EXPECT_EQ(strip.RadioItems[1]->NameTextMesh->GetText(), "Bea");
        EXPECT_EQ(strip.RadioItems[3]->NameTextMesh->GetText(), "Cid");
        Restart();
    }
}

TEST_F(ChatReceiversTest, ANamePlaysNoMarkup) {
    StartChat();
    // Copies the list but not the players: the entries are shared pointers, so the new name also
    // reaches the command's own player.
    auto players = command.Players;
    players[1]->Username = "<color=red>Bea</color>";
    chat.Phrases->UpdateUserList(1, players);
    const Text& label = *chat.Phrases->Destinations->RadioItems[1]->NameTextMesh;
    EXPECT_EQ(label.GetText(), "<color=red>Bea</color>");
    EXPECT_FALSE(label.RichText);
}

TEST_F(ChatReceiversTest, TheWalkEndsAtAPlayerWithoutSettingsAndPassesOverOneWithoutASeat) {
    StartChat(1, {}, {}, false); // Offline bots: no settings at all.
    const ChatDestinations& strip = *chat.Phrases->Destinations;
    // Without settings on the first player the walk stops there and finds nobody who accepts.
    EXPECT_FALSE(strip.SendButton->Interactable());
    EXPECT_EQ(OnItem(strip), 0);
    EXPECT_EQ(strip.RadioItems[0]->NameTextMesh->GetText(), Translate("Popup/Chat/ToAll"));

    // A seat the table does not show, before one it does.
    auto players = command.Players;
    auto stray = std::make_shared<UserItem>();
    stray->Position = 7;
    // The stray gets settings so that the missing seat is the one reason to pass it over; without
    // them the walk would end at it.
    stray->ChatSettings.emplace();
    players.insert(players.begin(), stray);
    // The stray at the front moves the others up by one: index 1 is now the user, 2 the left
    // player and 3 the right one.
    players[2]->ChatSettings.emplace().IsGamePhrasesAllowed = false;
    players[3]->ChatSettings.emplace().IsGamePhrasesAllowed = true;
    chat.Phrases->UpdateUserList(1, players);
    EXPECT_EQ(Interactable(strip), (std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(strip.SendButton->Interactable());
}

TEST_F(ChatReceiversTest, APresetReceiverTurnsOnTheItemOfItsSeat) {
    StartChat(3); // The user at 3: position 1 sits at the left, 2 at the right.
    ChatDestinations& strip = *chat.Phrases->Destinations;
    strip.SetReceiver(2);
    // Anchor and position differ here: position 2 turns on item 3, and reading back turns item 3
    // into position 2 again.
    EXPECT_EQ(OnItem(strip), 3);
    EXPECT_EQ(strip.GetReceiverPosition(), 2);

    for (const auto& item : strip.RadioItems)
        item->Toggle->SetIsOn(false);
    // With no item on, the answer is 0, the same as for all players.
    EXPECT_EQ(strip.GetReceiverPosition(), 0);
}

TEST_F(ChatReceiversTest, SlidingOutFromHalfwayTakesHalfTheTime) {
    StartChat();
    ChatDestinations& strip = *chat.Phrases->Destinations;
    RectTransform& mover = *strip.Mover;
    mover.AnchoredPosition.y = ChatDestinations::HiddenPos;
    strip.Show();
    mover.AnchoredPosition.y = -40; // Where a slide in stands halfway.
    strip.Hide();

    // A whole slide lasts 0.4 s and half of it 0.2 s: 0.19 s is just short, and 0.19 + 0.02 = 0.21
    // s just past.
    Advance(0.19);
    EXPECT_GT(mover.AnchoredPosition.y, ChatDestinations::HiddenPos);
    Advance(0.02);
    EXPECT_FLOAT_EQ(mover.AnchoredPosition.y, ChatDestinations::HiddenPos);

    strip.Show(); // From the bottom, with nothing under way: the whole slide.
    Advance(0.39);
    EXPECT_LT(mover.AnchoredPosition.y, 0);
    Advance(0.02);
    EXPECT_FLOAT_EQ(mover.AnchoredPosition.y, 0);
}

TEST_F(ChatReceiversTest, TheCompactFormMovesOffAllPlayersAndTheStripSlidesInAndOut) {
    StartChat();
    ChatDestinations& strip = *chat.Phrases->Destinations;
    ASSERT_TRUE(strip.FirstToggle->IsOn());
    // Put at the bottom by hand, so that the 0 read after 0.41 s can come only from the slide.
    strip.Mover->AnchoredPosition.y = ChatDestinations::HiddenPos;
    strip.ChangeState(false, false);
    EXPECT_TRUE(strip.SecondToggle->IsOn());
    EXPECT_FALSE(strip.FirstToggle->IsOn());
    Advance(0.41);
    EXPECT_FLOAT_EQ(strip.Mover->AnchoredPosition.y, 0);

    // Slides the strip out again but does not go back to FirstToggle.
    strip.ChangeState(true, true);
    Advance(0.41);
    EXPECT_FLOAT_EQ(strip.Mover->AnchoredPosition.y, ChatDestinations::HiddenPos);
    EXPECT_TRUE(strip.SecondToggle->IsOn()) << "hiding keeps the receiver";
}

} // namespace
} // namespace qv::test
