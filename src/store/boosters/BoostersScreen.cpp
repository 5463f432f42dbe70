/*
 * Builds the boosters popup and the notice for a blocked booster in code, and adds both to the
 * menu's popup controller. The main popup is a card with slot tabs on top, the profile's slots at
 * the left and the scrolling list at the right. Its pictures are drawn here and kept in an atlas
 * under the codenames by which rows and tabs look them up. The builder fills the references of
 * BoostersControl, which does all later updating, so the sprites must be set there before the
 * parts that copy them are built.
 */
#include "store/boosters/BoostersScreen.h"

#include "core/selection/SelectionBuilders.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/sprites/Drawing.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"
#include "social/profile/OtherUserProfileView.h"
#include "store/boosters/BoostersControl.h"

namespace qv::BoostersScreen {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 CardSize{1290, 690};
constexpr float ProfileWidth = 230;
// The card's margin, the profile panel and a gap: 50 + 230 + 20 = 300.
constexpr float ListLeft = 50 + ProfileWidth + 20;
// What remains of the card after the right margin: 1290 - 300 - 50 = 940.
constexpr float RowWidth = CardSize.x - ListLeft - 50;
constexpr float RowHeight = 104;
constexpr Vector2 IconSize{64, 64};

// Draws a round icon with a smaller disc or a plus in the middle. The name given to the sprite is
// the key by which an atlas finds it.
SpritePtr Disc(const std::string& name, Color fill, Color mark, bool plus) {
    const Drawing drawing{IconSize, [=](Painter& painter) {
                              painter.Fill(Shape::Circle(IconSize / 2, IconSize.x / 2 - 2), fill);
                              if (plus) {
                                  // The two bars cross at the icon's centre: x runs from 29 to 35
                                  // and y from 14 to 50, both around 32.
                                  painter.Fill(Shape::Box(Rect::From({29, 14}, {6, 36}), 2), mark);
                                  painter.Fill(Shape::Box(Rect::From({14, 29}, {36, 6}), 2), mark);
                              } else {
                                  painter.Fill(Shape::Circle(IconSize / 2, 14), mark);
                              }
                          }};
    return drawing.ToSprite(name);
}

// The booster pictures by codename, drawn once.
SpriteAtlasPtr BoosterAtlas() {
    SpriteLibrary& library = Service<SpriteLibrary>();
    if (SpriteAtlasPtr atlas = library.GetAtlas(Atlas))
        if (atlas->GetSprite(BoosterView::NoSprite))
            return atlas;
    SpriteAtlas& atlas = library.EditAtlas(Atlas);
    atlas.Add(Disc("booster_counted", Color::FromRgb(0x2f9e57), Theme::Gold, false));
    atlas.Add(Disc("booster_timed", Color::FromRgb(0x41699a), Theme::Gold, false));
    atlas.Add(Disc(BoosterView::NoSprite, Theme::Sunken, Theme::MutedText, false));
    return library.GetAtlas(Atlas);
}

// A small rounded tile meant for slicing. The corner radius of 10 lies inside the border of 12, so
// the corners keep their shape when the middle is stretched to the width of a row.
Drawing RowFace(Color color) {
    return {{40, 40},
            [color](Painter& painter) {
                painter.Fill(Shape::Box(Rect::From({}, {40, 40}), 10), color);
            },
            Insets::All(12)};
}

// Builds one row with empty texts and adds it to the control's views. The data come later from
// BoostersControl, through Initialize and SetState.
void AddRow(BoostersControl& control, Parent list, int index, const SpritePtr& face, const SpritePtr& active) {
    auto& row = Add<BoosterView>(list, "Row " + std::to_string(index + 1), Sized(RowWidth, RowHeight));
    // Leaves 4 units free above and below, so a row of 104 shows a face of 96 and neighbours don't
    // touch.
    Image& back = AddImage(row, "Background", Fill(Insets{0, 4, 0, 4}));
    back.SetSprite(face);
    // Sliced drawing makes use of the tile's border; plain stretching would distort the corners.
    back.Type = ImageType::Sliced;
    row.Backgound = back;
    row.CellBackgound = face;
    row.ActiveCellBackgound = active;
    // Copied from the control, whose atlas must therefore be set before any row is added.
    row.SpriteAtlas = control.BoostersAtlas;
    row.Preview = AddImage(row, "Preview", At(Align::Left, {24, 0}, IconSize));
    row.Preview->SetSprite(GetSprite("booster_none")); // Until the catalogue names the booster.
    row.ScreenName = AddLabel(row, "Name", At(Align::Left, {110, 18}, {560, 40}), "",
                              {.Size = 28, .Alignment = Align::Left, .Font = Theme::BoldFont, .Shrink = true});
    row.Description = AddLabel(row, "Description", At(Align::Left, {110, -20}, {600, 36}), "",
                               {.Size = 22, .Ink = Theme::MutedText, .Alignment = Align::Left, .Shrink = true});
    Button& install =
        AddButton(row, "Install", At(Align::Right, {-20, 0}, {220, 64}), Term("Boosters/Install"), Theme::Primary);
    install.Clicked.Wire(&row, &BoosterView::Install);
    row.InstallButton = install.GetGameObject();
    // The installed mark is itself a button: clicking it uninstalls the booster. It takes the same
    // place as the install button, since SetState shows only one of them.
    Button& installed = AddButton(row, "Installed", At(Align::Right, {-20, 0}, {220, 64}), Term("Boosters/Installed"),
                                  Theme::Secondary);
    installed.Clicked.Wire(&row, &BoosterView::Uninstall);
    row.InstalledLabel = installed.GetGameObject();
    row.UnavailableLabel = AddLabel(row, "Unavailable", At(Align::Right, {-20, 0}, {220, 64}),
                                    Term("Boosters/Unavailable"), {.Size = 24, .Ink = Theme::MutedText})
                               .GetGameObject();
    // Runs after the button and labels are assigned, because SetState passes over parts that are
    // not set and would leave them visible.
    row.SetState(BoosterView::ItemState::closed);
    // Views are filled in the order they are added, so this order is the one on screen.
    control.BoosterViews.push_back(row);
}

// The profile view's booster slots beside the list, drawn with the tabs' pictures.
OtherUserProfileView& AddProfileSlots(BoostersControl& control, Parent card) {
    Image& panel = AddPanel(card, "Profile", At(Align::TopLeft, {50, -215}, {ProfileWidth, 445}), Theme::Sunken);
    auto& view = panel.GetGameObject().AddComponent<OtherUserProfileView>();
    view.BoostersAtlas = control.BoostersAtlas;
    view.AddBoosterSprite = control.AddSprite; // Its own plus: no plus marks over the slots.
    AddLabel(panel, "Title", At(Align::Top, {0, -18}, {ProfileWidth - 20, 40}), Term("Boosters/ProfileSlots"),
             {.Size = 24, .Ink = Theme::MutedText, .Shrink = true});
    for (int i = 0; i < Slots; ++i) {
        // Slots are 100 high and 116 apart. For i = 2 the top is 80 + 232 = 312 below the panel's
        // top and the bottom 412, inside its height of 445.
        Image& slot = AddPanel(panel, "Booster " + std::to_string(i + 1),
                               At(Align::Top, {30, -80.0f - i * 116}, {100, 100}), Theme::Raised);
        AddLabel(slot, "Number", At(Align::Left, {-50, 0}, {40, 40}), Caption(std::to_string(i + 1)),
                 {.Size = 28, .Ink = Theme::MutedText, .Font = Theme::BoldFont});
        Image& icon = AddImage(slot, "Icon", Sized(IconSize.x, IconSize.y), {}, Color::White());
        icon.SetSprite(control.AddSprite);
        // The order of the icons follows the slot numbers painted beside them.
        view.BoosterIcons.push_back(icon);
    }
    return view;
}

} // namespace

// Assembles the card, its control, the tabs, the profile slots and the rows, and registers the
// popup with the controller.
Popup& AddBoostersPopup(PopupController& controller) {
    auto& popup = AddBox(controller, "Boosters").AddComponent<Popup>(PopupType::Boosters);
    controller.popups.push_back(popup);
    Image& card = AddPanel(popup, "Card", At({}, CardSize));
    // Switched off before BoostersControl is added, since its OnEnable requests the user's
    // boosters while the references are only filled further down.
    card.GetGameObject().SetActive(false);
    popup.Container = card.GetRectTransform();
    auto& control = card.GetGameObject().AddComponent<BoostersControl>();
    // The atlas and the empty picture come first, because the tabs, the profile slots and the rows
    // take them from the control.
    control.BoostersAtlas = BoosterAtlas();
    control.AddSprite = Disc("booster slot empty", Theme::Sunken, Theme::MutedText, true);
    AddLabel(card, "Title", At(Align::Top, {0, -44}, {700, 64}), Term("Boosters/Title"), TitleStyle());
    AddIconButton(card, "Close", At(Align::TopRight, {-24, -24}, {56, 56}), WidgetSprites::Close, Theme::Text)
        .Clicked.Wire(&popup, &Popup::Hide);

    // The shift of 300 / 2 - 25 = 125 centres the tabs over the list, which spans 300 to 1240 on a
    // card whose middle is 645.
    auto& group = Add<TabGroup>(card, "Slots", At(Align::Top, {ListLeft / 2 - 25, -130}, {3 * 300.0f, 80}));
    for (int i = 0; i < Slots; ++i) {
        const std::string name = "Slot" + std::to_string(i + 1);
        // A tab needs a page to switch, but all slots share one list, so the page is an empty box.
        GameObject& mark = AddBox(group, name + " Page", Sized(0, 0));
        TabSwitcher& tab = AddTab(group, name, At(Align::Left, {i * 300.0f + 10, 0}, {280, 80}),
                                  Term("Boosters/Slot" + std::to_string(i + 1)), mark, i == 0);
        tab.TabGroup = group;
        tab.Init();
        // The click hides the list briefly; the slot itself is read from the open tab when a
        // booster is installed.
        tab.GetGameObject().Find("Button")->GetComponent<Button>()->Clicked.Wire(&control, &BoostersControl::SwitchTab);
        Image& icon = AddImage(tab, "Icon", At(Align::Left, {14, 0}, IconSize));
        icon.SetSprite(control.AddSprite);
        // Keeps the icon from catching clicks meant for the tab's button under it.
        icon.RaycastTarget = false;
        // Both lists grow in the same pass, so index i means slot i + 1 in each.
        control.Switchers.push_back(tab);
        control.TabsIcons.push_back(icon);
    }

    ScrollView& scroll =
        AddScrollView(card, "List", Fill({.Left = ListLeft, .Bottom = 30, .Right = 50, .Top = 215}), 0);
    control.ListScrollRect = scroll;
    control.MainUserProfileView = AddProfileSlots(control, card);
    // Only the content is switched off between tabs; the scroll view around it stays active.
    control.ListContent = scroll.Content->GetGameObject();
    // All rows share these two sprites, so they are drawn once before the loop.
    const SpritePtr face = RowFace(Theme::Raised).ToSprite("booster row");
    const SpritePtr active = RowFace(Color::FromRgb(0x2f6a4a)).ToSprite("booster row installed");
    // The number of rows is fixed here; boosters and copies beyond it are not shown.
    for (int i = 0; i < Rows; ++i)
        AddRow(control, *scroll.Content, i, face, active);
    return popup;
}

// Builds the message that BoostersControl opens when the server refuses a booster as blocked. Its
// only action is the button that hides it.
Popup& AddBoostersBlockPopup(PopupController& controller) {
    auto& popup = AddBox(controller, "Boosters Block").AddComponent<Popup>(PopupType::BoostersBlock);
    controller.popups.push_back(popup);
    Image& card = AddPanel(popup, "Card", At({}, {620, 360}));
    card.GetGameObject().SetActive(false);
    popup.Container = card.GetRectTransform();
    AddLabel(card, "Title", At(Align::Top, {0, -50}, {560, 60}), Term("Popup/BoostersBlock/Title"), TitleStyle());
    AddLabel(card, "Message", At({0, 10}, {560, 120}), Term("Popup/BoostersBlock/Message"));
    AddButton(card, "OK", At(Align::Bottom, {0, 40}, {240, 70}), Term("Popup/Common/OK"))
        .Clicked.Wire(&popup, &Popup::Hide);
    return popup;
}

void AddToMenu() {
    // Both popups need the scene's controller at this path; without it nothing is added.
    GameObject* popups = GameObject::FindInScene("Canvas/Popups");
    PopupController* controller = popups ? popups->GetComponent<PopupController>() : nullptr;
    if (!controller)
        return;
    AddBoostersPopup(*controller);
    AddBoostersBlockPopup(*controller);
}

} // namespace qv::BoostersScreen
