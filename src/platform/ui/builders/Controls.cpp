/*
 * Assembles buttons, toggles, sliders, dropdowns and input fields from images, labels and boxes,
 * and wires the parts into the control component. A control either sits on its visible face,
 * through MakeControl, or on a clear backdrop as wide as the whole control, through
 * AddBareControl. In the second case the caller has to name the graphic to tint. Values and
 * options are set last, when the parts that show them exist.
 */
#include "platform/ui/builders/Controls.h"

#include "platform/sprites/WidgetSprites.h"
#include "platform/ui/Mask.h"
#include "platform/ui/builders/Containers.h"

namespace qv::platform::ui {

namespace {

constexpr Insets TextMargin{16, 4, 16, 4};
constexpr float IconSize = 28;
constexpr float ToggleBoxSize = 40;
constexpr float TrackHeight = 16;
constexpr float KnobSize = 44;
constexpr float ItemHeight = 56;
constexpr int DropdownOrder = 30000;
// Side of the blocker behind an open list, large enough to reach past the screen's edges wherever
// the dropdown stands.
constexpr float BeyondAnyScreen = 20000;

// Shrink makes AddLabel turn wrapping off and let the text go down to half its size.
LabelStyle OneLine(Color ink = Theme::Text) {
    return {.Ink = ink, .Alignment = Align::Left, .Shrink = true};
}

template <class T>
T& MakeControl(Graphic& face) {
    // AddImage switches this off, so without this line the control would get no pointer on its
    // face.
    face.RaycastTarget = true;
    auto& control = face.GetGameObject().AddComponent<T>();
    control.TargetGraphic = face;
    return control;
}

// The whole rectangle takes the pointer; the caller picks the graphic to tint.
template <class T>
T& AddBareControl(Parent parent, std::string name, const Place& place) {
    return AddBackdrop(parent, std::move(name), Color::Clear(), place).GetGameObject().AddComponent<T>();
}

void AddDropdownList(Dropdown& dropdown) {
    GameObject& list = AddBox(dropdown, "List");
    // Switched off before anything is added, so the list is built hidden.
    list.SetActive(false);
    auto& layer = list.AddComponent<Canvas>();
    // Gives the list a sorting order of its own instead of its parent canvas's, so it can lie over
    // canvases with a lower order.
    layer.OverrideSorting = true;
    layer.SortingOrder = DropdownOrder;
    // A click beside the items rises to the dropdown, which closes.
    AddBackdrop(list, "Blocker", Color::Clear(), Sized(BeyondAnyScreen, BeyondAnyScreen));

    Place below = Strip(Align::Bottom, 0, -4);
    // Anchored to the dropdown's bottom edge but pivoted at its own top, the column grows
    // downwards as options are added.
    below.Pivot = Align::Top;
    auto& items = AddColumn(list, "Items", below, 2);
    FitContent(items, Axis::Vertical);
    // A width of 0 will do, because AddColumn stretches its children to the column's width.
    Image& face = AddImage(items, "Item Template", Sized(0, ItemHeight), WidgetSprites::Field, Theme::Secondary);
    face.GetGameObject().SetActive(false);
    AddLabel(face, "Label", Fill(TextMargin), {}, OneLine());

    dropdown.List = list;
    // MakeButton also turns the pointer back on for the face.
    dropdown.ItemTemplate = MakeButton(face);
}

} // namespace

Button& AddButton(Parent parent, std::string name, const Place& place, const Caption& caption, Color color) {
    Image& face = AddImage(parent, std::move(name), place, WidgetSprites::Button, color);
    // A Text ignores the pointer by default, so a press on the label reaches the face behind it.
    AddLabel(face, "Label", Fill(TextMargin), caption, {.Font = Theme::BoldFont, .Shrink = true});
    return MakeButton(face);
}

Button& AddIconButton(Parent parent, std::string name, const Place& place, std::string_view sprite, Color color) {
    return MakeButton(AddImage(parent, std::move(name), place, sprite, color));
}

Button& MakeButton(Graphic& face) {
    return MakeControl<Button>(face);
}

// The clear backdrop spans box and caption, so a click on the words works too. A group changes
// only the look of the parts and the membership; the structure is the same.
Toggle& AddToggle(Parent parent, std::string name, const Place& place, const Caption& caption, ToggleGroup* group) {
    auto& toggle = AddBareControl<Toggle>(parent, std::move(name), place);
    Image& box = AddImage(toggle, "Box", At(Align::Left, {}, {ToggleBoxSize, ToggleBoxSize}),
                          group ? WidgetSprites::Circle : WidgetSprites::Field, Theme::Secondary);
    // The backdrop is clear and would show no tint, so the box takes it.
    toggle.TargetGraphic = box;
    // In a box of 40, the inset of 10 leaves a dot of 20 for a radio button, and the inset of 4
    // leaves a check mark of 32.
    toggle.Checkmark = AddImage(box, "Checkmark", Fill(Insets::All(group ? 10 : 4)),
                                group ? WidgetSprites::Circle : WidgetSprites::Check, Theme::Text);
    // The caption starts at 40 + 16 = 56, clear of the box.
    AddLabel(toggle, "Label", Fill({.Left = ToggleBoxSize + TextMargin.Left}), caption, OneLine());
    toggle.SetGroup(group);
    return toggle;
}

Slider& AddSlider(Parent parent, std::string name, const Place& place, float min, float max) {
    auto& slider = AddBareControl<Slider>(parent, std::move(name), place);
    // Stretched from left to right but one knob narrower: a slider 300 wide gets a track of 256.
    // The 22 left over at each end is half a knob, so the knob stays inside the slider at both
    // extremes.
    const Place line{Align::Left, Align::Right, Align::Center, {}, {-KnobSize, TrackHeight}};
    Image& track = AddImage(slider, "Track", line, WidgetSprites::Track, Theme::Sunken);
    slider.FillRect = AddImage(track, "Fill", Fill(), WidgetSprites::Track, Theme::Primary).GetRectTransform();
    Image& knob = AddImage(track, "Handle", Sized(KnobSize, KnobSize), WidgetSprites::Knob);
    slider.HandleRect = knob.GetRectTransform();
    slider.TargetGraphic = knob;
    // Set once the fill and the handle are known to the slider.
    slider.SetRange(min, max);
    return slider;
}

Dropdown& AddDropdown(Parent parent, std::string name, const Place& place, std::vector<std::string> options) {
    auto& dropdown =
        MakeControl<Dropdown>(AddImage(parent, std::move(name), place, WidgetSprites::Field, Theme::Raised));
    Insets margin = TextMargin;
    // The right margin becomes 16 + 28 = 44, which keeps a long option from running under the
    // arrow.
    margin.Right += IconSize;
    // The empty caption means AddLabel attaches no Localize, so the dropdown's code owns this
    // text.
    dropdown.Caption = AddLabel(dropdown, "Label", Fill(margin), {}, OneLine());
    AddImage(dropdown, "Arrow", At(Align::Right, {-12, 0}, {IconSize, IconSize}), WidgetSprites::Arrow,
             Theme::MutedText);
    AddDropdownList(dropdown);
    // Comes after Caption, List and ItemTemplate are set, so the options find every part in place.
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

// Takes a field that has only its rectangle and gives it all its parts, so it should run once for
// each field.
void FurnishInputField(InputField& field, const Caption& placeholder) {
    Image& face = AddImage(field, "Background", Fill(), WidgetSprites::Field, Theme::Sunken);
    face.RaycastTarget = true;
    // Clips text that outgrows the field, and the caret with it.
    const Mask& area = Add<Mask>(field, "Text Area", Fill(TextMargin));
    field.TargetGraphic = face;
    field.Placeholder = AddLabel(area, "Placeholder", Fill(), placeholder, OneLine(Theme::MutedText));
    // Does not shrink as the placeholder does, so typed text keeps its size. Its empty caption
    // brings no Localize that could replace what the user types.
    field.Label = AddLabel(area, "Text", Fill(), {}, {.Alignment = Align::Left});
    // A child of the label, so its position is in the same space as the text.
    field.Caret = AddImage(*field.Label, "Caret", At(Align::Left, {}, {2, Theme::TextSize * 1.2f}), WidgetSprites::Fill,
                           Theme::Text);
    field.SetTextWithoutNotify({});
}

} // namespace qv::platform::ui
