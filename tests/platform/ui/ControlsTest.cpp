/*
 * Operates buttons, toggles, sliders and dropdowns through simulated presses and checks which
 * events they raise. Listeners collect events in a list or string that is compared as a whole, so
 * an extra notification fails as surely as a missing one. The last test builds a form as a
 * template and uses one copy, which shows that handlers and references lead to that copy and leave
 * its sibling and the template unchanged.
 */
#include "platform/scene/Templates.h"
#include "platform/ui/ScreenSpace.h"
#include "support/CanvasHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using ControlsTest = CanvasHarness;

TEST_F(ControlsTest, AButtonClicksOnlyWhileItCanBeUsed) {
    auto& group = ui::Add<CanvasGroup>(Root, "Group");
    Button& button = ui::AddButton(group, "Play", ui::Sized(200, 60), "Play");
    int clicks = 0;
    button.Clicked.Subscribe([&] { ++clicks; });

    PointerDown(Pixel(0, 0));
    EXPECT_EQ(button.TargetGraphic->StateTint, button.PressedTint);
    PointerUp(Pixel(0, 0));
    EXPECT_EQ(button.TargetGraphic->StateTint, Color::White());

    button.SetInteractable(false);
    Click("Canvas/Group/Play");
    EXPECT_EQ(button.TargetGraphic->StateTint, button.DisabledTint);
    button.SetInteractable(true);
    group.Interactable = false;
    Click("Canvas/Group/Play");
    // Press reports a control that cannot be used by throwing, whereas Click just has no effect.
    EXPECT_THROW(Press(button), std::runtime_error);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AtMostOneToggleOfAGroupIsOn) {
    auto& group = ui::Add<ToggleGroup>(Root, "Group");
    Toggle& a = ui::AddToggle(group, "a", ui::At({0, 100}, {200, 50}), "A", &group);
    Toggle& b = *a.GetGameObject().Clone(&group.GetGameObject()).GetComponent<Toggle>();
    b.GetRectTransform()->AnchoredPosition = {};
    std::vector<std::string> changes;
    a.ValueChanged.Subscribe([&](bool on) { changes.push_back(on ? "a on" : "a off"); });
    b.ValueChanged.Subscribe([&](bool on) { changes.push_back(on ? "b on" : "b off"); });
    EXPECT_EQ(group.ActiveToggle(), nullptr);

    Press(a);
    Press(b);
    Press(b);
    // The old toggle reports off before the new one reports on. The second press on b is silent
    // because the group does not let its active toggle go.
    EXPECT_THAT(changes, ElementsAre("a on", "a off", "b on"));
    EXPECT_TRUE(b.Checkmark->Enabled());
    EXPECT_FALSE(a.Checkmark->Enabled());

    group.AllowSwitchOff = true;
    Press(b);
    EXPECT_EQ(group.ActiveToggle(), nullptr);

    changes.clear();
    // The group keeps its rule while it is inactive: setting b still clears a, and neither reports
    // it.
    group.GetGameObject().SetActive(false);
    a.SetIsOnWithoutNotify(true);
    b.SetIsOnWithoutNotify(true);
    EXPECT_FALSE(a.IsOn());
    EXPECT_EQ(group.ActiveToggle(), &b);
    EXPECT_THAT(changes, ElementsAre());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    Slider& slider = ui::AddSlider(Root, "Volume", ui::Sized(244, 50), 0, 100); // The track is 200 long.
    slider.WholeNumbers = true;
    std::vector<float> values;
    slider.ValueChanged.Subscribe([&](float value) { values.push_back(value); });

    // 50.5 of 200 units along the track is 25.25, rounded to 25. The handle then stands at the
    // rounded value, at 800 + 100 = 900 pixels, not under the pointer.
    ClickAt(Pixel(-49.5f, 0));
    EXPECT_THAT(ScreenPointOf(slider.HandleRect->GetGameObject()), IsAt(900, 500));
    EXPECT_FLOAT_EQ(slider.FillRect->Size().x, 50);
    // Three moves of 200 pixels each: the first gives 75 and the next two run past the end. 100 is
    // reported once, and setting 250 adds nothing because it is clamped to the same value.
    Drag(slider.HandleRect->GetGameObject(), {600, 300}, 3);
    slider.SetValue(250);
    // Shrinking the range pulls the value down to 10, and that counts as a change.
    slider.SetRange(0, 10);
    slider.SetInteractable(false);
    ClickAt(Pixel(0, 0));
    EXPECT_THAT(values, ElementsAre(25, 75, 100, 10));
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndStaysOnTheScreen) {
    // The mask is just as large as the closed dropdown, so the items can be pressed only if the
    // list escapes it.
    auto& mask = ui::Add<Mask>(Root, "Mask", ui::At(Align::Bottom, {}, {300, 60}));
    Dropdown& dropdown = ui::AddDropdown(mask, "Pick", ui::Fill(), {"RU", "EN", "KA"});
    Button& other = ui::AddButton(Root, "Other", ui::Fill({.Bottom = 60}), "Other");
    std::vector<int> picks;
    dropdown.ValueChanged.Subscribe([&](int index) { picks.push_back(index); });
    other.Clicked.Subscribe([&] { picks.push_back(-1); });

    // Choosing the same item again closes the list without another event.
    for (const char* item : {"Item 2", "Item 2", "Item 0"}) {
        Press(dropdown);
        // The dropdown sits on the lower edge of the screen, so the list must end at that edge
        // instead of opening below it.
        EXPECT_NEAR(ScreenSpace::Bounds(*dropdown.List->Find("Items")->GetRectTransform()).y, 0, 0.01);
        Press(*dropdown.List->Find(std::string("Items/") + item));
        EXPECT_FALSE(dropdown.IsOpen());
    }
    Press(dropdown);
    // The click outside closes the list and goes no further, so no -1 is recorded.
    Click(other.GetGameObject());
    EXPECT_FALSE(dropdown.IsOpen());

    // An index past the end becomes the last one, 2. Emptying the options then takes the value
    // back to 0, and both changes are reported.
    dropdown.SetValue(9);
    EXPECT_EQ(dropdown.Caption->GetText(), "KA");
    dropdown.SetOptions({});
    EXPECT_THAT(picks, ElementsAre(2, 0, 2, 0));
}

struct Form : Component {
    std::string Heard;
};

GameObject& BuildForm(GameObject& parent) {
    auto& column = ui::AddColumn(parent, "Form", ui::Sized(300, 400));
    auto& form = column.GetGameObject().AddComponent<Form>();
    // The handler gets the form as a parameter instead of capturing it, so on a clone it writes to
    // the clone's own Heard. The trailing pack accepts whatever value an event passes, or none.
    const auto note = [](const char* what) { return [what](Form& self, auto...) { self.Heard += what; }; };
    const auto row = ui::Sized(0, 50);
    auto& group = column.GetGameObject().AddComponent<ToggleGroup>();
    ui::AddDropdown(form, "Dropdown", row, {"a", "b"}).ValueChanged.Wire(&form, note("picked "));
    ui::AddButton(form, "Button", row, "OK").Clicked.Wire(&form, note("clicked "));
    ui::AddToggle(form, "One", row, "1", &group).SetIsOn(true);
    ui::AddToggle(form, "Two", row, "2", &group).ValueChanged.Wire(&form, note("toggled "));
    ui::AddSlider(form, "Slider", row).ValueChanged.Wire(&form, note("slid "));
    ui::AddInputField(form, "Field", row).ValueChanged.Wire(&form, note("typed "));
    return form.GetGameObject();
}

TEST_F(ControlsTest, ClonesOfATemplateWorkOnTheirOwn) {
    auto& templates = Service<Templates>();
    templates.Register("Form", BuildForm);
    GameObject& untouched = *templates.Instantiate("Form", &Root.GetGameObject());
    // The forms are 300 wide, so a shift of 320 keeps this one clear of the copy in the centre,
    // and presses cannot land on it.
    untouched.GetRectTransform()->AnchoredPosition.x = -320;
    GameObject& used = *templates.Instantiate("Form", &Root.GetGameObject());
    Step();
    // Taken after a frame, so that layout has settled and later differences come from use alone.
    const std::string before = Dump(untouched) + Dump(*templates.Load("Form"));

    // The order matters: the dropdown must be open before its item can be pressed, and the field
    // comes last to hold the focus for typing.
    for (const char* path : {"Dropdown", "Dropdown/List/Items/Item 1", "Button", "Two", "Slider", "Field"})
        Press(*used.Find(path));
    Type("hello");
    EXPECT_EQ(used.GetComponent<Form>()->Heard, "picked clicked toggled slid typed ");
    // Pressing "Two" turned off the copy's own "One", so the cloned toggles share the cloned
    // group.
    EXPECT_FALSE(used.Find("One")->GetComponent<Toggle>()->IsOn());
    EXPECT_THAT(Dump(used), testing::HasSubstr(R"([InputField text="hello" focused])"));
    EXPECT_EQ(Dump(untouched) + Dump(*templates.Load("Form")), before);
}

} // namespace
} // namespace qv::test
