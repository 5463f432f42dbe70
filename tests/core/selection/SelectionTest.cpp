/*
 * Checks the controls a player chooses with: a switch, two dropdowns, a picker with rows and a
 * group of tabs. The fixtures build each control under one canvas, drive it through presses or
 * direct calls, and let time pass so that its animations can run. Reported values gather in Raised
 * and tab notifications in Heard, so the tests can check the order and the absence of events as
 * well as the look.
 */
#include "core/selection/SelectionBuilders.h"
#include "core/selection/dropdown/IntDropDown.h"
#include "core/selection/tabs/TabsInitiator.h"
#include "platform/native/fake/FakeHaptics.h"
#include "platform/text/Localization.h"
#include "platform/ui/Builders.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"
#include "support/Geometry.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

class SelectionTest : public ClientHarness {
protected:
    static constexpr ui::Place Field = ui::At({0, 100}, {300, 60});

    // An object counts as shown only when its parents are active too, so a closed list hides its
    // items.
    bool IsShown(const std::string& path) { return Find("Canvas/" + path).ActiveInHierarchy(); }
    Text& TextAt(const std::string& path) { return *Find("Canvas/" + path).GetComponent<Text>(); }
    void Record(Event<int>& event) {
        event.Subscribe([this](int value) { Raised.push_back(value); });
    }

    Canvas& Root = ui::AddCanvas("Canvas");
    std::vector<int> Raised;
};

TEST_F(SelectionTest, TheSwitchSlidesOnAClickAndJumpsWhenSet) {
    Ref<SimpleIOSToggle> toggle;
    Build([&] { toggle = AddSwitch(Root, "Switch", Field); });
    // The first number is the knob's place, from 1 for on to -1 for off; the others are the
    // opacity of the two backgrounds.
    const auto look = [&] {
        return Vector3{toggle->Toggle->AnchoredPosition.x / toggle->OnX, toggle->BackOn->Alpha(),
                       toggle->BackOff->Alpha()};
    };
    Step();
    EXPECT_THAT(look(), IsAt3(1, 1, 0));
    Press(*toggle);
    EXPECT_FALSE(toggle->IsOn());
    Advance(0.1);
    // Halfway through the 0.2 seconds the slide is three quarters done, as it starts fast and
    // slows down: the knob has gone from 1 to -0.5.
    EXPECT_THAT(look(), IsAt3(-0.5, 0.25, 0.75));
    Advance(0.1);
    EXPECT_THAT(look(), IsAt3(-1, 0, 1));

    toggle->Switch();
    Advance(0.05);
    // Setting the value must also stop the running slide. The wait after it is long enough for a
    // leftover slide to finish and spoil the look.
    toggle->SetIsOn(false);
    Advance(0.3);
    EXPECT_THAT(look(), IsAt3(-1, 0, 1));
}

class DropdownTest : public SelectionTest {
protected:
    DropdownTest() {
        Build([this] {
            Bet = AddGameDropdown(Root, "Bet", Field, GameDropdown::PickType::bet,
                                  {{100, "100"}, {500, "500"}, {1000, "1000"}});
            Bet->Value = 500;
        });
        // Recording starts after the starting value is in place, so Raised holds just what the
        // tests cause.
        Record(Bet->OnValueChanged);
    }

    Ref<GameDropdown> Bet;
};

TEST_F(DropdownTest, OnlyItemsBelowTheLimitCanBePicked) {
    EXPECT_EQ(Bet->CurrentTypeLabel->GetText(), "500");
    // The limit itself is excluded: with 500, the item of 100 is the one that can be picked, even
    // though 500 is the current value.
    Bet->ShowItems(500);
    Advance(0.2);
    for (const GameDropdownItem* item : Bet->Items) {
        EXPECT_EQ(item->ActiveContent->ActiveSelf(), item->Value == 100);
        EXPECT_EQ(item->InactiveContent->ActiveSelf(), item->Value != 100);
    }
    // A click on an item over the limit must do nothing, which the single recorded value confirms.
    Click("Canvas/Bet/List/Items/Item 2");
    Press("Canvas/Bet/List/Items/Item 0/Active");
    EXPECT_THAT(Raised, ElementsAre(100));
    EXPECT_EQ(Bet->CurrentTypeLabel->GetText(), "100");
    EXPECT_FALSE(IsShown("Bet/List"));
    // The chosen item is marked by its font.
    EXPECT_EQ(TextAt("Bet/List/Items/Item 0/Active/Label").FontName, FontTerms::Medium);
    EXPECT_EQ(TextAt("Bet/List/Items/Item 1/Active/Label").FontName, FontTerms::Roman);
}

TEST_F(DropdownTest, TheLabelReadsByTheKindOfValue) {
    using enum GameDropdown::PickType;
    // The kind decides how a number is put into words. A language outside the list gives an empty
    // label, while the rules still show KA for 100 and a game type of 7 reads as a full game.
    const std::tuple<GameDropdown::PickType, int, const char*> cases[] = {
        {bot, 2, "Professional"}, {gameType, 0, "Short game"}, {gameType, 7, "Full game"},
        {languge, 2, "KA"},       {rules, 100, "KA"},          {languge, 3, ""},
        {languge, 0, "RU"},       {languge, -1, ""},
    };
    for (const auto& [type, value, label] : cases) {
        Bet->PickTypeValue = type;
        Bet->ShowItems();
        Bet->SetValue(value);
        EXPECT_EQ(Bet->CurrentTypeLabel->GetText(), label);
        // Setting a value closes the list that was just opened, yet raises no event, unlike a pick
        // by the player.
        EXPECT_FALSE(IsShown("Bet/List"));
    }
    EXPECT_THAT(Raised, IsEmpty());
}

TEST_F(DropdownTest, TheFrameGrowsFromTheFieldEachTimeAndGivesWayToTheList) {
    Bet->TimeScale = 2;
    // The second opening would start from the grown size if the frame were not reset to the field.
    for (int opening = 0; opening < 2; ++opening) {
        Bet->ShowItems();
        EXPECT_THAT(Bet->FakeRect->Size(), IsAt(300, 60));
        Step(7);
        // After 7 frames the height is halfway between the field's 60 and the end size, and the
        // items are still invisible.
        EXPECT_NEAR(Bet->FakeRect->Size().y, (60 + Bet->EndRect->Size().y) / 2, 0.1);
        EXPECT_EQ(Bet->ItemsGroup->Alpha(), 0);
        EXPECT_TRUE(IsShown("Bet/List/Frame"));
        Step(8);
        EXPECT_EQ(Bet->ItemsGroup->Alpha(), 1);
        EXPECT_FLOAT_EQ(Bet->Blackout->Alpha(), 0.33f);
        // The frame stands in for the list while it grows and is hidden once the real items can be
        // seen.
        EXPECT_FALSE(IsShown("Bet/List/Frame"));
    }
}

TEST_F(DropdownTest, ACloneHearsItsOwnItems) {
    auto& copy = *Bet->GetGameObject().Clone(&Root.GetGameObject()).GetComponent<GameDropdown>();
    // The copied item has to call the copied dropdown; a link kept to the original would change
    // the wrong value.
    copy.Items[2]->OnClick();
    EXPECT_EQ(copy.Value, 1000);
    EXPECT_EQ(Bet->Value, 500);
}

TEST_F(SelectionTest, TheIntDropdownClosesOnAChoiceButNotOnAnAssignment) {
    auto& dropdown = ui::Add<IntDropDown>(Root, "Int");
    dropdown.ScrollList = ui::AddBox(dropdown, "List");
    dropdown.ValueLabel = ui::AddLabel(dropdown, "Label", Field);
    const auto state = [&] { return std::pair(dropdown.ValueLabel->GetText(), IsShown("Int/List")); };
    Step();
    EXPECT_THAT(state(), testing::Pair("100", false));
    dropdown.ShowScroll();
    // Assigning updates the label but leaves the list open, whereas setting, as a choice does,
    // also closes it.
    dropdown.AssignValue(7);
    EXPECT_THAT(state(), testing::Pair("7", true));
    dropdown.SetValue(9);
    EXPECT_THAT(state(), testing::Pair("9", false));
}

class PickerTest : public SelectionTest {
protected:
    using Type = EnumPickerData::PickerContentType;

    PickerTest() {
        Build([this] {
            GameObject& fields = ui::AddBox(Root, "Fields");
            // The picker has 5 rows for 3 entries, which leaves two spare rows that must stay
            // hidden.
            Picker = AddEnumPicker(Root, "Picker", 5);
            Data = AddEnumPickerField(fields, "Stake", Field, *Picker,
                                      {{.ContentType = Type::Coins, .IntValue = 1500},
                                       {.ContentType = Type::Chips, .IntValue = 2000000, .Disabled = true},
                                       {.ContentType = Type::Text, .Text = "Common/Bot/Type/easy", .Localize = true}});
        });
        Data->TitleTerm = "Common/GameType/Full";
        Record(Data->OnValueChanged);
    }

    void Open() {
        Press(*Data);
        Advance(0.7);
    }
    static std::string Row(int index) { return "Picker/Container/Rows/Row " + std::to_string(index); }

    Ref<EnumPicker> Picker;
    Ref<EnumPickerData> Data;
};

TEST_F(PickerTest, RowsShowTheEntriesAndOkReportsTheChosenOne) {
    Open();
    EXPECT_EQ(Picker->Title->GetText(), "Full game");
    EXPECT_EQ(TextAt(Row(0) + "/Coins/Value").GetText(), "1.5K");
    EXPECT_EQ(TextAt(Row(1) + "/Chips/Value").GetText(), "2M");
    EXPECT_EQ(TextAt(Row(2) + "/Text/Value").GetText(), "Easy");
    EXPECT_TRUE(IsShown(Row(1) + "/Chips"));
    // A row shows just the part that matches its type of content.
    EXPECT_FALSE(IsShown(Row(1) + "/Coins") || IsShown(Row(3)) || IsShown(Row(4)));
    // A disabled entry is drawn at half opacity.
    EXPECT_EQ(Picker->Items[1]->ToggleImage->Alpha(), 0.5f);
    EXPECT_TRUE(Picker->Items[0]->IsOn());

    Press("Canvas/" + Row(2));
    // The disabled row does not take over the choice, so OK reports row 2.
    Click("Canvas/" + Row(1));
    Press("Canvas/Picker/Container/OK");
    EXPECT_THAT(Raised, ElementsAre(2));
    EXPECT_EQ(Data->CurrentValue->GetText(), "Easy");
    // A localized entry follows a change of language without being set again.
    Service<Localization>().SetCurrentLanguage("Russian");
    EXPECT_EQ(Data->CurrentValue->GetText(), "Лёгкий");
}

TEST_F(PickerTest, WithNoRowChosenOkReportsZeroNeverAHiddenRow) {
    // Six entries are more than the five rows can show; value 4 is the last one that has a row.
    Data->Items.resize(6);
    Data->SetValue(4);
    Open();
    EXPECT_TRUE(IsShown(Row(4)) && Picker->Items[4]->IsOn());
    Data->HideImmediately();

    // The list shrinks below the current value of 4. Row 4 was on when last shown and is hidden
    // now, so OK must not find it and reports 0 instead.
    Data->Items.resize(2);
    Open();
    Picker->OnClickOk();
    EXPECT_THAT(Raised, ElementsAre(4, 0));
}

// The field starts at 0, so setting 0 again is no change, but the label must still follow the
// replaced entry. A second number makes a range, and a text without the localize flag is shown as
// it is.
TEST_F(PickerTest, SettingTheSameValueRefreshesTheTextButRaisesNothing) {
    const std::pair<EnumPickerData::EnumPickerDataItem, const char*> cases[] = {
        {{.ContentType = Type::Players, .IntValue = 2}, "2"},
        {{.ContentType = Type::Players, .IntValue = 2, .IntValue2 = 4}, "2 – 4"},
        {{.ContentType = Type::Text, .Text = "Common/Bot/Type/easy"}, "Common/Bot/Type/easy"},
        {{.ContentType = Type::CoinsBet, .IntValue = 12345}, "12.3K"},
    };
    for (const auto& [entry, text] : cases) {
        Data->Items = {entry};
        Data->SetValue(0);
        EXPECT_EQ(Data->CurrentValue->GetText(), text);
    }
    EXPECT_THAT(Raised, IsEmpty());
    // Neither index exists in a list of one entry, and the label keeps its last text.
    Data->SetValue(1);
    Data->SetValue(-1);
    EXPECT_EQ(Data->CurrentValue->GetText(), "12.3K");
}

// The tabs write into one shared list, so the order of calls between different tabs can be
// checked.
struct ReportingTab : Tab {
    explicit ReportingTab(std::vector<std::string>& heard) : Heard(heard) {}
    void TabOpened() override { Heard.push_back(GetGameObject().Name() + " opened"); }
    void TabClosed() override { Heard.push_back(GetGameObject().Name() + " closed"); }

    std::vector<std::string>& Heard;
};

class TabsTest : public SelectionTest {
protected:
    TabSwitcher& AddPage(const std::string& name, float x, bool isOpen) {
        auto& page = ui::AddBox(Root, name + " Page").AddComponent<ReportingTab>(Heard);
        // The page lies outside the tab, so it hears of changes through the event target, not
        // through its place in the tree.
        TabSwitcher& tab = AddTab(Group, name, ui::At({x, 0}, {100, 50}), name, page.GetGameObject(), isOpen);
        tab.EventTarget = {page};
        return tab;
    }
    // Emptying the list on each read lets a check see just what happened since the one before.
    std::vector<std::string> TakeHeard() { return std::exchange(Heard, {}); }

    std::vector<std::string> Heard;
    TabGroup& Group = ui::Add<TabGroup>(Root, "Tabs");
};

TEST_F(TabsTest, SwitchingClosesTheOthersFirstAndAlwaysVibrates) {
    // The group has no tabs yet, so this index must be ignored.
    Group.SwitchToTab(0);
    Build([this] {
        TabSwitcher& a = AddPage("A", -100, false);
        a.FixSiblingForActiveTab = true;
        // Hidden content is the opposite of a page: it shows while its tab is closed.
        a.HiddenContent = {ui::AddBox(Root, "Hint")};
        // A listener on the tab's own object is told as well, after the page.
        a.GetGameObject().AddComponent<ReportingTab>(Heard);
        AddPage("B", 100, true);
    });
    EXPECT_THAT(TakeHeard(), ElementsAre("B Page opened"));
    // The open tab hides its button, so just the closed ones can be pressed.
    EXPECT_TRUE(IsShown("B Page") && IsShown("Hint") && !IsShown("A Page") && !IsShown("Tabs/B/Button"));

    Press("Canvas/Tabs/A/Button");
    EXPECT_THAT(TakeHeard(), ElementsAre("B Page closed", "A Page opened", "A opened"));
    EXPECT_TRUE(IsShown("A Page") && IsShown("Tabs/B/Button"));
    EXPECT_FALSE(IsShown("B Page") || IsShown("Hint") || IsShown("Tabs/A/Button"));
    // The active tab moves behind its sibling in the order, which makes it the last of the two.
    EXPECT_EQ(Find("Canvas/Tabs/A").SiblingIndex(), 1);

    // Opening the tab that is already open sends no notifications, and neither does an index past
    // the end.
    Group.SwitchToTab(0);
    Group.SwitchToTab(2);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Group.SwitchToTab(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("A Page closed", "A closed", "B Page opened"));
    // The press, the repeated choice of the open tab and the switch to B each vibrate; the two
    // indexes without a tab do not.
    EXPECT_EQ(Fake<FakeHaptics>().Played, std::vector(3, HapticPreset::Selection));
}

TEST_F(TabsTest, AnInitiatorRegistersTabsOnceInItsOwnOrderEvenThoseSwitchedOff) {
    Build([this] {
        auto& initiator = Group.GetGameObject().AddComponent<TabsInitiator>();
        TabSwitcher& a = AddPage("A", -100, true);
        TabSwitcher& b = AddPage("B", 100, false);
        b.GetGameObject().SetActive(false);
        // The order is the reverse of the one the tabs were made in, and B is switched off, so
        // neither creation nor activity may decide the result.
        initiator.Tabs = {b, a};
    });
    ASSERT_EQ(Group.Tabs.size(), 2u);
    EXPECT_EQ(Group.Tabs[0]->GetGameObject().Name(), "B");
    EXPECT_THAT(Heard, ElementsAre("A Page opened"));
    // A cloned group must not register its tabs a second time on top of the copied list.
    EXPECT_EQ(Group.GetGameObject().Clone().GetComponent<TabGroup>()->Tabs.size(), 2u);
}

} // namespace
} // namespace qv::test
