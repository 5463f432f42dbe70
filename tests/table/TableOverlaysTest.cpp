/*
 * Drives the table's overlays (menu, chat pickers, gift dialog, blocking panels, popup) and
 * compares the exact, ordered journal of calls that recording doubles leave behind. The overlay
 * fixture builds a scene around a test table and triggers the coordinator and blocks directly,
 * while the two later fixtures start from table updates, connection events and presses on settings
 * rows. Objects are created inside Build, and Step or Advance then run the frames that fades need.
 * Setup and many tests empty the journal before the action under test, since the exact comparisons
 * would otherwise pick up earlier calls.
 */
#include "TableFixture.h"
#include "core/selection/SimpleIOSToggle.h"
#include "platform/graphics/Screen.h"
#include "table/menu/TableOverlayBuilders.h"

#include <functional>

namespace qv::test {
namespace {

using platform::GameObject;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// These overrides only write to the journal and never reach the base dialog, so a test sees the
// request and not its visual result.
class RecordingGiftDialog : public Recording<TableGiftDialog> {
public:
    void HideImmediately() override { Note("HideImmediately"); }
    void Minimize() override { Note("Minimize"); }
    void Maximize() override { Note("Maximize"); }
};

// A popup that is open until it is closed at once.
class OpenPopup : public Popup {
public:
    OpenPopup() : Popup(PopupType::NoGems) {}
    void HideImmediately() override {
        // The base call really closes the popup, which the IsOpen checks depend on; a double that
        // only noted the call would stay open.
        Popup::HideImmediately();
        // Calls is null until the fixture wires it, so a hide during construction of the scene
        // goes unrecorded instead of dereferencing null.
        if (Calls)
            Calls->push_back("Popup.HideImmediately");
    }
    Journal* Calls = nullptr;
};

// The table's overlays as the scene builds them, over a controller with the recording link, the chat pickers, the
// send-gift dialog, the score list and one open popup.
class TableOverlaysTest : public TableJournal, public ClientHarness {
protected:
    TableOverlaysTest() {
        Preferences().SetSingleplayerEnabled(false);
        Build([&] {
            GameObject& root = GameObject::Create("Scene");
            table = &root.AddComponent<TestQuorvane>();
            table->Calls = &calls;
            table->ScoreList = &Add<RecordingScoreList>(root, "ScoreList");
            table->ChatPhrases = &Add<RecordingChatPanel>(root, "ChatPhrases");
            table->ChatSmiles = &Add<RecordingChatPanel>(root, "ChatSmiles");
            table->ChatGifts = &Add<RecordingChatPanel>(root, "ChatGifts");
            table->ChatUserGift = &Add<RecordingGiftDialog>(root, "Gift");
            menu = &BuildGameMenu(*table);
            missed = &BuildUserMissedBlock(*table);
            disconnect = &BuildDisconnectBlock(*table);
            // Comes after BuildGameMenu because menu is dereferenced here and is null until that
            // call has returned.
            popups = &BuildHidePopups(root, *table, *menu);

            auto& controller = root.AddComponent<PopupController>();
            GameObject& box = GameObject::CreateRect("Popup", &root);
            popup = &box.AddComponent<OpenPopup>();
            popup->Container = box.GetRectTransform();
            popup->Calls = &calls;
            controller.popups.push_back(popup);
        });
        table->Init(false, "g-1");
        Step();
        // Drops whatever Init and the first frame recorded, so a test's journal starts empty.
        calls.clear();
    }

    // Shows the popup directly, not through the controller, and forgets the calls this caused. A
    // failed ASSERT_TRUE returns from this helper alone: the calling test goes on, with the
    // journal not cleared.
    void OpenThePopup() {
        popup->ShowImmediately(nullptr);
        ASSERT_TRUE(popup->IsOpen());
        calls.clear();
    }

    // Keeps the recorded order. With the prefix "Link.", an entry "Link.RecoverControl" is kept
    // and "Popup.HideImmediately" is skipped.
    Journal CallsOf(std::string_view prefix) const {
        Journal found;
        for (const std::string& call : calls)
            if (call.starts_with(prefix))
                found.push_back(call);
        return found;
    }

    // The block's look is on.
    static bool Shown(const UserMissedBlock& block) {
        return block.GetGameObject().Find("Panel")->ActiveSelf();
    }

    template <class T>
    T& Add(GameObject& root, std::string name) {
        auto& view = GameObject::Create(name, &root).AddComponent<T>();
        // The name becomes the prefix of the view's journal entries, as in "ChatGifts.Show". It is
        // moved from only here, after Create has used it; the other order would name the object
        // from a moved-from string.
        view.Name = std::move(name);
        view.Calls = &calls;
        return view;
    }

    TestQuorvane* table = nullptr;
    GameMenuAnimations* menu = nullptr;
    UserMissedBlock* missed = nullptr;
    UserMissedBlock* disconnect = nullptr;
    HidePopups* popups = nullptr;
    OpenPopup* popup = nullptr;
};

// The rows share one scene, so each starts from the overlays the previous one left. The overlay
// being opened is absent from its own list of closings, and its Show comes last, after the others
// are hidden.
TEST_F(TableOverlaysTest, EachChatOverlayOpensAloneAndTheMenuLeavesTheScoreList) {
    struct Case {
        const char* Name;
        std::function<void()> Act;
        // The whole journal in order: an extra, missing or swapped call fails the row.
        Journal Expected;
    };
    const Case cases[] = {
        {"phrases",
         [&] { popups->ShowChatPhrases(); },
         {"ChatSmiles.HideImmediately", "ChatGifts.HideImmediately", "Gift.HideImmediately", "ChatPhrases.Show"}},
        {"phrases to a user",
         [&] { popups->ShowChatPhrases("user-2"); },
         {"ChatSmiles.HideImmediately", "ChatGifts.HideImmediately", "Gift.HideImmediately",
          "ChatPhrases.Show user-2"}},
        {"smiles",
         [&] { popups->ShowSmiles(); },
         {"ChatPhrases.HideImmediately", "ChatGifts.HideImmediately", "Gift.HideImmediately", "ChatSmiles.Show"}},
        {"gifts to a user",
         [&] { popups->ShowChatGifts("user-3"); },
         {"ChatPhrases.HideImmediately", "ChatSmiles.HideImmediately", "Gift.HideImmediately",
          "ChatGifts.Show user-3"}},
        {"gifts",
         [&] { popups->ShowChatGifts(); },
         {"ChatPhrases.HideImmediately", "ChatSmiles.HideImmediately", "Gift.HideImmediately", "ChatGifts.Show"}},
        {"menu",
         [&] { popups->ShowMenu(); },
         {"ChatPhrases.HideImmediately", "ChatSmiles.HideImmediately", "ChatGifts.HideImmediately",
          "Gift.HideImmediately"}},
        {"minimize",
         [&] { popups->MinimizeChats(); },
         {"ChatPhrases.Minimize", "ChatSmiles.Minimize", "ChatGifts.Minimize", "Gift.Minimize"}},
        {"maximize",
         [&] { popups->MaximizeChats(); },
         {"ChatPhrases.Maximize", "ChatSmiles.Maximize", "ChatGifts.Maximize", "Gift.Maximize"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        c.Act();
        EXPECT_THAT(calls, ElementsAreArray(c.Expected)) << c.Name;
    }
    // The menu was opened by the "menu" row, so this also shows that minimizing and maximizing the
    // chats leaves it open.
    EXPECT_TRUE(menu->IsOpen());
}

TEST_F(TableOverlaysTest, AnyPopupShownClosesTheChatsThroughTheCoordinator) {
    // The call goes to the popup controller and not to the coordinator, yet the four chat closings
    // must appear. Neither the score list nor the popup's own hide is in the expected journal.
    PopupController::Instance->ShowPopup(PopupType::NoGems);
    EXPECT_THAT(calls, ElementsAre("ChatPhrases.HideImmediately", "ChatSmiles.HideImmediately",
                                   "ChatGifts.HideImmediately", "Gift.HideImmediately"));
}

// Both clearings leave the same journal and close the menu; what tells them apart is whether the
// missed block's panel is still on afterwards.
TEST_F(TableOverlaysTest, TheEndOfGameClearingAlsoClosesTheMissedBlockItsOwnDoesNot) {
    missed->SetOpened(true);
    Step(2);
    ASSERT_TRUE(Shown(*missed));
    // Gives the clearing an open menu to close; without it the two menu checks below would prove
    // nothing.
    popups->ShowMenu();
    Advance(0.1);

    calls.clear();
    popups->HideImmediatelyWithBlurForUserMissed();
    EXPECT_FALSE(menu->IsOpen());
    // No frame runs between the clearing and this check, so the container has to go off inside the
    // call and not at the end of a fade.
    EXPECT_FALSE(menu->Container->ActiveSelf());
    EXPECT_THAT(calls, ElementsAre("ScoreList.SetDefaultState", "ChatPhrases.HideImmediately",
                                   "ChatSmiles.HideImmediately", "ChatGifts.HideImmediately", "Gift.HideImmediately"));
    // Two frames pass first, so that a hide put off to a later frame would be caught too.
    Step(2);
    EXPECT_TRUE(Shown(*missed));

    popups->ShowMenu();
    Advance(0.1);
    calls.clear();
    popups->HideImmediatelyWithBlurForPodium();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(menu->Container->ActiveSelf());
    EXPECT_THAT(calls, ElementsAre("ScoreList.SetDefaultState", "ChatPhrases.HideImmediately",
                                   "ChatSmiles.HideImmediately", "ChatGifts.HideImmediately", "Gift.HideImmediately"));
    Step(2);
    EXPECT_FALSE(Shown(*missed));
    // Only its look: the table stays blocked until the block is closed.
    EXPECT_TRUE(missed->IsBlocking());
}

// Both blocks run through the same scene in turn, so the first has to be fully closed before the
// second pass begins. Blocking changes at once with SetOpened, while the panel's look follows over
// time.
TEST_F(TableOverlaysTest, ABlockOpeningClosesTheScoreListTheChatsTheMenuAndEveryPopupAtOnce) {
    for (UserMissedBlock* block : {missed, disconnect}) {
        const std::string name = block->GetGameObject().Name();
        popups->ShowMenu();
        OpenThePopup();
        block->SetOpened(true);
        // Checked before any frame runs: the clearing happens within SetOpened, with the score
        // list first and the popup last.
        EXPECT_THAT(calls, ElementsAre("ScoreList.SetDefaultState", "ChatPhrases.HideImmediately",
                                       "ChatSmiles.HideImmediately", "ChatGifts.HideImmediately",
                                       "Gift.HideImmediately", "Popup.HideImmediately"))
            << name;
        EXPECT_FALSE(popup->IsOpen()) << name;
        EXPECT_FALSE(menu->IsOpen()) << name;
        EXPECT_TRUE(block->IsBlocking()) << name;
        Advance(0.3);
        EXPECT_TRUE(Shown(*block)) << name;

        // Again while open: the same clearing, and it stays open.
        OpenThePopup();
        block->SetOpened(true);
        EXPECT_FALSE(popup->IsOpen()) << name;
        Advance(0.3);
        EXPECT_TRUE(Shown(*block)) << name;

        // The second opening recorded its own clearing; emptying the journal here lets the check
        // below prove that closing a block triggers none.
        calls.clear();
        block->SetOpened(false);
        EXPECT_FALSE(block->IsBlocking()) << name;
        EXPECT_THAT(calls, IsEmpty()) << name;
        // After one frame the table is already unblocked but the panel is still active; the 0.4
        // that follows is enough for the fade to end and switch it off.
        Step();
        EXPECT_TRUE(Shown(*block)) << name << ": fading out";
        Advance(0.4);
        EXPECT_FALSE(Shown(*block)) << name;
        // Closing a block that is already closed must neither bring the panel back nor block the
        // table.
        block->SetOpened(false);
        Advance(0.4);
        EXPECT_FALSE(Shown(*block)) << name;
        EXPECT_FALSE(block->IsBlocking()) << name;
    }
}

TEST_F(TableOverlaysTest, RecoverAsksForTheSeatAndTheBlockStays) {
    missed->SetOpened(true);
    Advance(0.3);
    // The disconnection block has no Recover button, so Find gives null for the same path that
    // works on the missed block.
    EXPECT_FALSE(disconnect->GetGameObject().Find("Panel/Card/Recover"));
    Press(*missed->GetGameObject().Find("Panel/Card/Recover"));
    // Filtered by prefix because opening the block has already put its clearing calls in the
    // journal, which is not emptied in this test.
    EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.RecoverControl"));
    Advance(0.5);
    EXPECT_TRUE(Shown(*missed));
    // Pressing the button sends the request and no more; the block keeps blocking until something
    // calls SetOpened(false).
    EXPECT_TRUE(missed->IsBlocking());
}

// One HidePopups component answers for both static handles, HidePopups::Instance and
// TableOverlays::Instance, so the two are checked together at each stage.
TEST_F(TableOverlaysTest, TheFirstLiveCoordinatorIsTheInstanceUntilItIsGone) {
    GameObject* second = nullptr;
    Build([&] {
        second = &GameObject::Create("Second");
        second->AddComponent<HidePopups>();
    });
    Step();
    EXPECT_EQ(HidePopups::Instance.Get(), popups);
    EXPECT_EQ(TableOverlays::Instance.Get(), popups);
    // Losing the race for the instance does not remove the second component; it stays on its
    // object.
    ASSERT_NE(second->GetComponent<HidePopups>(), nullptr);

    popups->GetGameObject().Destroy();
    Step();
    // The second coordinator is still alive here, but it does not inherit the role: the handles go
    // to null and wait for a newly created one. The popups pointer is not used past this point, as
    // its object is destroyed.
    EXPECT_EQ(HidePopups::Instance.Get(), nullptr);
    EXPECT_EQ(TableOverlays::Instance.Get(), nullptr);

    HidePopups* third = nullptr;
    Build([&] { third = &GameObject::Create("Third").AddComponent<HidePopups>(); });
    // No Step comes between Build and this check, so the third one must have registered by the
    // time Build returns.
    EXPECT_EQ(HidePopups::Instance.Get(), third);
    EXPECT_EQ(TableOverlays::Instance.Get(), third);
}

TEST_F(TableOverlaysTest, ACallBeforeTheFirstFrameIsNotUndoneByTheBlocksStart) {
    UserMissedBlock* opened = nullptr;
    UserMissedBlock* untouched = nullptr;
    Build([&] {
        opened = &BuildUserMissedBlock(*table);
        untouched = &BuildDisconnectBlock(*table);
    });
    // Called straight after Build, with no Step in between. The block's own start must keep this
    // request, while the untouched block shows the state a start leaves by default: closed and not
    // blocking.
    opened->SetOpened(true);
    Advance(0.3);
    EXPECT_TRUE(opened->IsBlocking());
    EXPECT_TRUE(Shown(*opened));
    EXPECT_FALSE(untouched->IsBlocking());
    EXPECT_FALSE(Shown(*untouched));
}

// The real blocks under the controller.
class TableBlocksTest : public TableFixture {
protected:
    void SetUp() override {
        StartOnline();
        Build([&] {
            missed = &BuildUserMissedBlock(*table);
            disconnect = &BuildDisconnectBlock(*table);
        });
        Step();
    }

    static bool Shown(const UserMissedBlock& block) { return block.GetGameObject().Find("Panel")->ActiveSelf(); }

    UserMissedBlock* missed = nullptr;
    UserMissedBlock* disconnect = nullptr;
};

TEST_F(TableBlocksTest, AFullStateWithTheLocalSeatUnderABotOpensTheBlock) {
    // The seat passed to MakeCommand is the same one put under a bot below: 2 here, 1 in the next
    // test.
    GameCommand command = MakeCommand(qv::GameState::Play, 2);
    command.GetPlayer(2)->ControlledByBot = true;
    table->UpdateGame(command);
    Advance(0.3);
    EXPECT_TRUE(missed->IsBlocking());
    EXPECT_TRUE(Shown(*missed));
    EXPECT_FALSE(disconnect->IsBlocking());

    command.GetPlayer(2)->ControlledByBot = false;
    // The same command goes in again with just the bot flag changed, so the block follows the flag
    // in each update and closes without a press on Recover.
    table->UpdateGame(command);
    Advance(0.5);
    EXPECT_FALSE(missed->IsBlocking());
    EXPECT_FALSE(Shown(*missed));
}

TEST_F(TableBlocksTest, ALostConnectionSwapsTheMissedBlockForTheDisconnectionBlock) {
    GameCommand command = MakeCommand(qv::GameState::Play, 1);
    command.GetPlayer(1)->ControlledByBot = true;
    table->UpdateGame(command);
    // The connection closes before any frame has run, so the missed block is told to close while
    // it is still opening. The last update still has the seat under a bot, yet the disconnection
    // block takes over.
    table->OnConnectionClosed();
    Advance(0.5);
    EXPECT_TRUE(disconnect->IsBlocking());
    EXPECT_TRUE(Shown(*disconnect));
    EXPECT_FALSE(missed->IsBlocking());
    EXPECT_FALSE(Shown(*missed));

    table->OnConnectionOpened();
    Advance(0.5);
    EXPECT_FALSE(disconnect->IsBlocking());
    EXPECT_FALSE(Shown(*disconnect));
}

// The local hand, noting how the settings reorder it.
class SortingHand : public RecordingHand {
public:
    void RebulidCards(bool animated) override { Note(Fmt("RebulidCards {}", animated)); }
    void SortCardsByRank(CardSuit trump) override { Note(Fmt("SortCardsByRank {}", static_cast<int>(trump))); }
};

class TableSettingsTest : public TableFixture {
protected:
    void SetUp() override {
        StartOnline();
        Build([&] {
            menu = &BuildGameMenu(*table);
            hand = &GameObject::Create("Sorting Hand").AddComponent<SortingHand>();
            // The journal prefix comes from this field and not from the object's name, so entries
            // read "Hand." and not "Sorting Hand.".
            hand->Name = "Hand";
            hand->Calls = &calls;
        });
        // Swapped in before the update, so that the Play state is applied to the recording hand.
        // What that update records is cleared below.
        table->Players[0]->Hand = hand;
        table->UpdateGame(MakeCommand(qv::GameState::Play, 1));
        menu->ShowSettingsImmediately();
        Advance(0.3);
        calls.clear();
    }

    // Dereferences the result of Find, so the row must exist. Row("Sorting/Label") looks up
    // "Container/Settings/Content/Sorting/Label".
    GameObject& Row(const char* name) { return *menu->GetGameObject().Find(std::string("Container/Settings/Content/") + name); }
    std::string SortingText() { return Row("Sorting/Label").GetComponent<platform::Text>()->GetText(); }

    GameMenuAnimations* menu = nullptr;
    SortingHand* hand = nullptr;
};

TEST_F(TableSettingsTest, ChangingTheSuitOrderResortsAndLaysOutTheLocalHand) {
    struct Case {
        int Stored;
        int Written;
        const char* Shown;
    };
    // A press switches between 0 and 1, and a stored 2 behaves like 0: 0 gives 1, 1 gives 0, 2
    // gives 1. The label matches the value just written, so 1 reads "By suit" and 0 reads "By
    // suit, reversed".
    for (const Case c : {Case{0, 1, "By suit"}, Case{1, 0, "By suit, reversed"}, Case{2, 1, "By suit"}}) {
        // Written behind the menu's back, so the press has to read the stored value at that moment
        // and not one remembered from the previous round.
        Preferences().SetCardsSorting(c.Stored);
        calls.clear();
        Press(Row("Sorting"));
        EXPECT_EQ(Preferences().CardsSorting(), c.Written) << c.Stored;
        EXPECT_EQ(SortingText(), c.Shown) << c.Stored;
        // Sorting comes before the layout, which would otherwise place the cards in their old
        // order.
        EXPECT_THAT(calls, ElementsAre("Hand.SortCardsByRank 0", "Hand.RebulidCards true")) << c.Stored;
    }
}

TEST_F(TableSettingsTest, GroupingBySuitOnlyLaysTheHandOutAgain) {
    // The starting value is read and not assumed, so the test holds whichever way the preference
    // is set; the switch must agree with it before and after the press.
    const bool before = Preferences().CardsSortingGroups();
    EXPECT_EQ(Row("Groups Switch").GetComponent<SimpleIOSToggle>()->IsOn(), before);
    Press(Row("Groups Switch"));
    EXPECT_EQ(Preferences().CardsSortingGroups(), !before);
    EXPECT_EQ(Row("Groups Switch").GetComponent<SimpleIOSToggle>()->IsOn(), !before);
    // No SortCardsByRank here: grouping changes how the hand is laid out, not the order of its
    // cards.
    EXPECT_THAT(calls, ElementsAre("Hand.RebulidCards true"));
}

} // namespace
} // namespace qv::test
