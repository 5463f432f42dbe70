/*
 * Builds a switch, a dropdown, an enum picker with its field, and tabs out of platform objects,
 * then fills in the references that their components work through and connects the clicks. The
 * helpers in the unnamed namespace make the parts, and the public functions join them. Several
 * links rest on names or order: a field's text is found by the name "Label", and a picker row's
 * contents by their position.
 */
#include "core/selection/SelectionBuilders.h"

#include "core/popups/animations/FromCellPopupBuilder.h"
#include "platform/sprites/Drawing.h"
#include "platform/ui/Builders.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 SwitchSize{96, 52};
constexpr float KnobSize = 48;
constexpr float ItemHeight = 56;
constexpr int ListOrder = 30000;
// The blackout is a child of the dropdown's list, not of the screen, so it is simply made large
// enough to reach past the edges from wherever the field stands.
constexpr float BeyondAnyScreen = 20000;
constexpr float PickerWidth = 460;
constexpr float PickerBarHeight = 100; // The title's, and the button's.
constexpr float PickerRowHeight = 64;
constexpr float IconSize = 40;

// The switch sets its backgrounds' colours to white, so they carry their colour in the sprite.
Image& AddSwitchBack(Parent parent, std::string name, Color color) {
    // A corner radius of half the height, here 26, turns the short ends into half circles.
    const Drawing pill{SwitchSize, [color](Painter& painter) {
                           painter.Fill(Shape::Box(Rect::From({}, SwitchSize), SwitchSize.y / 2), color);
                       }};
    Image& back = AddImage(parent, name, At({}, SwitchSize));
    back.SetSprite(pill.ToSprite(name));
    return back;
}

Button& AddField(Parent parent, std::string name, const Place& place) {
    Image& face = AddImage(parent, std::move(name), place, WidgetSprites::Field, Theme::Raised);
    // The right inset of 48 keeps the text clear of the arrow, which takes up 12 + 28 = 40 from
    // that edge.
    AddLabel(face, "Label", Fill({.Left = 16, .Right = 48}), {}, {.Alignment = Align::Left, .Shrink = true});
    AddImage(face, "Arrow", At(Align::Right, {-12, 0}, {28, 28}), WidgetSprites::Arrow, Theme::MutedText);
    return MakeButton(face);
}

Text* LabelOf(const Component& control) {
    // The control must have a child named "Label" with a text on it, as the buttons from
    // `AddField` do.
    return control.GetGameObject().Find("Label")->GetComponent<Text>();
}

// Builds the row twice, one on top of the other: a clickable version and a faint one. `SetState`
// then shows one of them.
GameDropdownItem& AddDropdownItem(Parent list, std::string name, const DropdownChoice& choice) {
    auto& item = Add<GameDropdownItem>(list, std::move(name), Sized(0, ItemHeight));
    item.Value = choice.Value;
    const LabelStyle style{.Alignment = Align::Left, .Shrink = true};
    const Place place = Fill({.Left = 16, .Right = 16});

    Image& face = AddBackdrop(item, "Active", Color::Clear());
    // The button sits on the active version, so switching that version off takes the click away
    // with it.
    MakeButton(face).Clicked.Wire(&item, &GameDropdownItem::OnClick);
    item.ActiveContent = face.GetGameObject();
    // Only the active version's text gets the `Localize`, so the font that marks the selected item
    // changes there and not on the faint text.
    item.Localize = AddLabel(face, "Label", place, choice.Caption, style).GetGameObject().GetOrAddComponent<Localize>();

    Text& muted = AddLabel(item, "Inactive", place, choice.Caption, style);
    muted.SetAlpha(0.35f);
    item.InactiveContent = muted.GetGameObject();
    // Both versions exist at this point. Opening the list without a limit does not touch the
    // states, so one has to be hidden here.
    item.SetState(true);
    return item;
}

void AddDropdownList(GameDropdown& dropdown, const std::vector<DropdownChoice>& choices) {
    GameObject& list = AddBox(dropdown, "List");
    dropdown.ItemsGO = list;
    auto& layer = list.AddComponent<Canvas>();
    // Its own sorting order lifts the list out of the order of its parent, so that neighbours of
    // the field do not cover it.
    layer.OverrideSorting = true;
    layer.SortingOrder = ListOrder;
    dropdown.Blackout = AddBackdrop(list, "Blackout", Color::Black(), Sized(BeyondAnyScreen, BeyondAnyScreen));
    // A click anywhere outside the items lands on the blackout and closes the list without a pick.
    dropdown.Blackout->GetGameObject().AddComponent<Button>().Clicked.Wire(&dropdown, &GameDropdown::HideItems);

    // The height is read once, now, so the dropdown must already have its final size. The growing
    // frame then starts exactly as high as the field.
    const Place closed = Strip(Align::Top, dropdown.GetRectTransform()->Size().y);
    dropdown.StartRect = AddBox(list, "Start", closed).GetRectTransform();
    dropdown.FakeImage = AddImage(list, "Frame", closed, WidgetSprites::Field, Theme::Secondary);
    dropdown.FakeRect = dropdown.FakeImage->GetRectTransform();

    // The list is as high as its items together: three choices give 3 * 56 = 168.
    const Place open = Strip(Align::Top, ItemHeight * choices.size());
    GameObject& items = AddColumn(list, "Items", open).GetGameObject();
    dropdown.EndRect = items.GetRectTransform();
    dropdown.ItemsGroup = items.AddComponent<CanvasGroup>();
    auto& back = items.AddComponent<Image>();
    // The same sprite and colour as the growing frame, so that nothing seems to change when the
    // frame is switched off and this background remains.
    back.SetSprite(dropdown.FakeImage->GetSprite());
    back.SetColor(Theme::Secondary);
    back.Type = ImageType::Sliced;
    for (const DropdownChoice& choice : choices)
        dropdown.Items.push_back(AddDropdownItem(items, "Item " + std::to_string(dropdown.Items.size()), choice));
}

// The next of the row's contents: an optional icon and the text that it returns.
Text& AddRowContent(EnumPickerItem& row, std::string name, std::string_view icon) {
    GameObject& content = AddBox(row, std::move(name), Fill({.Left = 60}));
    // The position in `Contents` is what `EnumPickerItem::SetData` compares with the content type,
    // so the order of the calls matters.
    row.Contents.push_back(content);
    if (!icon.empty())
        AddImage(content, "Icon", At(Align::Left, {}, {IconSize, IconSize}), icon);
    // With an icon the text starts at 40 + 12 = 52, without one at the left edge of the content.
    return AddLabel(content, "Value", Fill({.Left = icon.empty() ? 0 : IconSize + 12}), {},
                    {.Alignment = Align::Left, .Shrink = true});
}

// The five contents must be added in the order of `PickerContentType`: coins, chips, players,
// text, coin bets. Swapping two of them would make a row show the wrong one for its entry.
EnumPickerItem& AddPickerRow(ToggleGroup& group, std::string name) {
    Toggle& toggle = AddToggle(group, std::move(name), Sized(0, PickerRowHeight), {}, &group);
    auto& row = toggle.GetGameObject().AddComponent<EnumPickerItem>();
    row.Toggle = toggle;
    row.ToggleImage = toggle.TargetGraphic->GetComponent<Image>();
    row.Value0 = AddRowContent(row, "Coins", "coins");
    row.Value1 = AddRowContent(row, "Chips", "chips");
    AddRowContent(row, "Players", {});
    row.Value3 = AddRowContent(row, "Text", {});
    AddRowContent(row, "Coins Bet", "coins");
    return row;
}

} // namespace

SimpleIOSToggle& AddSwitch(Parent parent, std::string name, const Place& place) {
    // The click area is an invisible image over the whole place, and the switch component goes on
    // the same object, with the backgrounds and the knob as its children.
    Button& button = MakeButton(AddBackdrop(parent, std::move(name), Color::Clear(), place));
    auto& toggle = button.GetGameObject().AddComponent<SimpleIOSToggle>();
    toggle.BackOff = AddSwitchBack(toggle, "Back Off", Theme::Sunken);
    toggle.BackOn = AddSwitchBack(toggle, "Back On", Theme::Primary);
    toggle.Toggle = AddImage(toggle, "Knob", Sized(KnobSize, KnobSize), WidgetSprites::Knob).GetRectTransform();
    // The knob rests in the centre of a rounded end: (96 - 52) / 2 = 22 to the right of the middle
    // for on, and -22 for off.
    toggle.OnX = (SwitchSize.x - SwitchSize.y) / 2;
    toggle.OffX = -toggle.OnX;
    button.Clicked.Wire(&toggle, &SimpleIOSToggle::Switch);
    return toggle;
}

GameDropdown& AddGameDropdown(Parent parent, std::string name, const Place& place, GameDropdown::PickType type,
                              const std::vector<DropdownChoice>& choices) {
    auto& dropdown = Add<GameDropdown>(parent, std::move(name), place);
    dropdown.PickTypeValue = type;
    Button& field = AddField(dropdown, "Field", Fill());
    // `ShowItems` is overloaded, so a lambda names the version without a limit. An owner that
    // needs a limit has to call the other one itself.
    field.Clicked.Wire(&dropdown, [](GameDropdown& self) { self.ShowItems(); });
    dropdown.CurrentTypeLabel = LabelOf(field);
    AddDropdownList(dropdown, choices);
    return dropdown;
}

EnumPicker& AddEnumPicker(Parent parent, std::string name, int rows) {
    // The height is one bar for the title, one for the button, and the rows between them: four
    // rows give 200 + 4 * 64 = 456.
    FromCellPopupAnim& anim =
        AddFromCellPopup(parent, std::move(name), {PickerWidth, 2 * PickerBarHeight + rows * PickerRowHeight});
    auto& picker = anim.GetGameObject().AddComponent<EnumPicker>();
    picker.FromCellPopupAnim = anim;

    const Parent container = *anim.ContainerGroup;
    picker.Title = AddLabel(container, "Title", Strip(Align::Top, PickerBarHeight, 0, 24), {}, TitleStyle());
    auto& column = AddColumn(container, "Rows", Fill({48, PickerBarHeight, 48, PickerBarHeight}));
    // All rows join this one group, which makes them a radio list.
    auto& group = column.GetGameObject().AddComponent<ToggleGroup>();
    for (int i = 0; i < rows; ++i)
        picker.Items.push_back(AddPickerRow(group, "Row " + std::to_string(i)));

    Button& ok = AddButton(container, "OK", At(Align::Bottom, {0, 22}, {200, 60}), Term("Popup/Common/OK"));
    ok.Clicked.Wire(&picker, &EnumPicker::OnClickOk);
    // `OnClickOk` only reports the choice, so closing the popup takes a listener of its own.
    ok.Clicked.Wire(&anim, &FromCellPopupAnim::Hide);
    return picker;
}

EnumPickerData& AddEnumPickerField(Parent parent, std::string name, const Place& place, EnumPicker& picker,
                                   std::vector<EnumPickerData::EnumPickerDataItem> entries) {
    Button& field = AddField(parent, std::move(name), place);
    auto& data = field.GetGameObject().AddComponent<EnumPickerData>();
    data.Items = std::move(entries);
    data.EnumPicker = picker;
    data.CurrentValue = LabelOf(field);
    data.AnimationSourceRect = field.GetRectTransform();
    // Needs the entries and the label set above. The index is still 0, so the field shows the
    // first entry at once; with no entries the label stays as it was built.
    data.UpdateCurrentValue();
    field.Clicked.Wire(&data, &EnumPickerData::Pick);
    return data;
}

// The button's own colour is halved and its disabled tint doubles it again: a channel of 0.8 is
// drawn as 0.4 while the button can be clicked, and as 0.4 * 2 = 0.8 once it is locked. Alpha is
// left alone in both.
void MarkChosenWhenLocked(Button& button, Color color) {
    constexpr float Dim = 0.5f;
    if (button.TargetGraphic)
        button.TargetGraphic->SetColor(Color{color.r * Dim, color.g * Dim, color.b * Dim, color.a});
    button.DisabledTint = {1 / Dim, 1 / Dim, 1 / Dim, 1};
}

TabSwitcher& AddTab(TabGroup& group, std::string name, const Place& place, const Caption& caption, GameObject& page,
                    bool isOpen) {
    auto& tab = AddBox(group, std::move(name), place).AddComponent<TabSwitcher>(isOpen);
    tab.TabGroup = group;

    Image& openHead = AddImage(tab, "Open", Fill(), WidgetSprites::Button, Theme::Secondary);
    AddLabel(openHead, "Label", Fill(), caption, {.Font = Theme::BoldFont, .Shrink = true});
    // The highlighted head and the page are handed over together, so they are shown and hidden as
    // one. The plain button is the head of the closed tab.
    tab.Content = {openHead.GetGameObject(), page};

    Button& button = AddButton(tab, "Button", Fill(), caption, Theme::Sunken);
    button.Clicked.Wire(&tab, &TabSwitcher::OnClickShow);
    tab.ButtonShow = button.GetGameObject();
    return tab;
}

} // namespace qv
