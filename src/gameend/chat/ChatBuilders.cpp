/*
 * Builds the table's chat out of objects and components in code: the phrase, smile and gift
 * pickers, the dialog for sending a gift, the open buttons, and the views that show smiles and
 * gifts at the seats. Each panel starts from AddPanelRoot and AddFrame, which leave it hidden with
 * its animations' fields filled; the builder then adds the content and wires the clicks. The order
 * of building matters, because it sets what lies on top and because later parts take references to
 * earlier ones. InstallTableChat runs the whole sequence for a table: BuildTableChat makes the
 * parts, AttachTableChat hands them to the table and its seats, and the overlay coordinator, if
 * given, gets the same four panels.
 */
#include "gameend/chat/ChatBuilders.h"

#include "core/art/GameArt.h"
#include "core/meshes/SkewedImage.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"
#include "table/Quorvane.h"
#include "table/views/HidePopups.h"

namespace qv::chat {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 PhrasePanel{960, 640};
constexpr Vector2 GridPanel{1040, 640};
constexpr Vector2 DialogPanel{820, 620};
// Shared by the tab strip and the content boxes below it, whose offsets are worked out from it; a
// new height moves both.
constexpr float TabHeight = 64;
constexpr float CellSide = 116;
constexpr Color Gold = Theme::Gold;

// Gives null when the chat atlas is not there, so that the panels can still be built, without
// these pictures.
SpritePtr ChatSprite(std::string_view name) {
    const SpriteAtlasPtr atlas = Service<SpriteLibrary>().GetAtlas(GameArt::Chat);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

LabelStyle Left(float size, Color ink = Theme::Text) {
    return {.Size = size, .Ink = ink, .Alignment = Align::Left, .Shrink = true};
}

// Sliced, so that one sprite can serve plates of different sizes, from the rows 54 high to the
// gift's back at 230, without stretching its borders.
Image& AddPlate(Parent parent, std::string name, const Place& place, std::string_view sprite) {
    Image& image = AddImage(parent, std::move(name), place, sprite, Color::White());
    image.Type = ImageType::Sliced;
    return image;
}

// What every panel has: the dimming, the input block, the panel in its moving frame, its buttons' group and the
// button that restores it when minimised.
struct Frame {
    Image& Panel;
    GameObject& Buttons;
};

// The root object must already carry `animations`, because everything is built under the object
// that owns it. Later siblings are drawn over earlier ones: the dimming lies lowest, then the
// input block, the moving frame and the button that restores the panel. Callers get the panel and
// its buttons' group back to fill them.
template <class Animations>
Frame AddFrame(Parent canvas, Vector2 size, Animations& animations) {
    GameObject& owner = animations.GetGameObject();
    animations.CanvasRect = canvas.Object.GetComponent<RectTransform>();
    // Starts fully transparent and lets input through; catching input is the work of
    // GamePlayBlock, so the dimming can fade without affecting clicks.
    Image& blackout = AddImage(owner, "Blackout", Fill(), "dimming", Color::White().WithAlpha(0));
    blackout.RaycastTarget = false;
    blackout.PreserveAspect = false;
    animations.Blackout = blackout;
    Image& block = AddBackdrop(owner, "GamePlayBlock", Color::Clear());
    animations.GamePlayBlock = block.GetGameObject();
    GameObject& moving = AddBox(owner, "Container2");
    animations.Container2 = moving.GetComponent<RectTransform>();
    Image& panel = AddPanel(moving, "Container", Sized(size.x, size.y));
    animations.Container = panel.GetRectTransform();
    animations.ContainerGroup = panel.GetGameObject().AddComponent<CanvasGroup>();
    GameObject& buttons = AddBox(panel, "Buttons");
    animations.ButtonsGroup = buttons.AddComponent<CanvasGroup>();
    Button& maximize = AddButton(owner, "MaximizeButton", At(Align::Top, {0, -24}, {300, 56}),
                                 Term("Popup/Chat/Maximize"), Theme::Secondary);
    animations.MaximizeButton = maximize.GetGameObject();
    // The root and the moving frame stay active; only these four are switched off. The components
    // on the root therefore stay on an active object while the panel is hidden.
    for (GameObject* hidden :
         {&blackout.GetGameObject(), &block.GetGameObject(), &panel.GetGameObject(), &maximize.GetGameObject()})
        hidden->SetActive(false);
    return {panel, buttons};
}

// Puts the picker and its animations on the same object and returns both as pointers. The caller
// still has to join them through the picker's own field, whose name differs between the pickers
// and the gift dialog.
template <class Picker, class Animations>
std::pair<Picker*, Animations*> AddPanelRoot(Parent canvas, const std::string& name) {
    GameObject& root = AddBox(canvas, name);
    auto& picker = root.AddComponent<Picker>();
    auto& animations = root.AddComponent<Animations>();
    return {&picker, &animations};
}

// Only places the button. The caller wires it, since the pickers close with Hide and the gift
// dialog with HideImmediately.
Button& AddClose(GameObject& buttons) {
    return AddIconButton(buttons, "Close", At(Align::TopRight, {-14, -14}, {44, 44}), WidgetSprites::Close);
}

// Locks `button` for a moment after each send, showing the time run out and the button fill up again.
ButtonCooldown& AddCooldown(GameObject& owner, Button& button) {
    // Both overlays lie 5 units inside the button's edge and take no raycasts, so clicks still
    // reach the button beneath them.
    const Place face = Fill(Insets::All(5));
    Image& refill = AddImage(button, "Refill", face, WidgetSprites::Fill, Color::White().WithAlpha(0.18f));
    refill.Type = ImageType::Filled;
    refill.RaycastTarget = false;
    Image& running = AddImage(button, "Cooldown", face, WidgetSprites::Fill, Color::Black().WithAlpha(0.45f));
    running.Type = ImageType::Filled;
    running.RaycastTarget = false;
    running.GetGameObject().SetActive(false);
    // The component sits on `owner`, not on the button. For the smiles that is the picker's root,
    // while the button itself lies in a container that is switched on and off.
    auto& cooldown = owner.AddComponent<ButtonCooldown>();
    cooldown.RelatedButton = button;
    cooldown.ButtonImage = refill;
    cooldown.CooldownImage = running;
    return cooldown;
}

DlcPackTabs& AddTabs(Image& panel, GameObject& content, TablePacks* packs, bool icons) {
    auto& tabs = panel.GetGameObject().AddComponent<DlcPackTabs>();
    tabs.Packs = packs;
    // The strip starts 24 from the left and is 110 narrower than the panel, which leaves room for
    // the close button. On the phrase panel it runs from 24 to 874, and the button, 44 wide and 14
    // from the edge, begins at 902.
    tabs.TabsRoot = AddRow(panel, "Tabs",
                           At(Align::TopLeft, {24, -16}, {panel.GetRectTransform()->SizeDelta.x - 110, TabHeight}), 8)
                        .GetRectTransform();
    tabs.TabContentGroup = content.AddComponent<CanvasGroup>();

    // The pattern for a tab is a child of the panel and not of the tab row, so it takes no place
    // in the row. It is switched off below, once all its fields are set.
    Image& face = AddPlate(panel, "Tab Template", Sized(170, TabHeight - 6), "chat tab");
    auto& tab = face.GetGameObject().AddComponent<DlcPackTab>();
    tab.Background = face;
    tab.ActiveSprite = ChatSprite("chat tab active");
    tab.NeutralSprite = ChatSprite("chat tab");
    tab.LastIconSprite = ChatSprite("chat last used");
    tab.Packs = packs;
    GameObject& inside = AddBox(face, "Content");
    tab.ContentGroup = inside.AddComponent<CanvasGroup>();
    GameObject& iconBox = AddBox(inside, "Icon", At(Align::Left, {10, 0}, {44, 44}));
    auto& icon = iconBox.AddComponent<SpriteNormalizer>();
    icon.typeOfNormalize = SpriteNormalizer::TypeOfNormalize::inscribe;
    icon.BoundingBox = iconBox.GetComponent<RectTransform>();
    icon.Image = AddImage(iconBox, "Picture", Sized(44, 44), {}, Color::White());
    tab.Icon = icon;
    // With icons the name starts at 58: the icon's offset of 10, its width of 44 and a gap of 4.
    // Without them it starts at 12.
    Text& title =
        AddLabel(inside, "Name", Fill({.Left = icons ? 58.0f : 12.0f, .Right = 12}), {}, {.Size = 24, .Shrink = true});
    tab.Name = title;
    Button& button = MakeButton(face);
    tab.Button = button;
    button.Clicked.Wire(&tab, &DlcPackTab::OnClick);
    face.GetGameObject().SetActive(false);
    tabs.TabTemplate = tab;
    return tabs;
}

// The receiver strip: all players, and the seats at the left, top and right. A table of three has nobody at the
// top, so that item stays hidden.
ChatDestinations& AddDestinations(Parent parent, const Place& place, Button& send) {
    GameObject& mover = AddBox(parent, "Destinations", place);
    auto& strip = mover.AddComponent<ChatDestinations>();
    // One group for the four toggles, so that choosing one receiver clears the others.
    auto& group = mover.AddComponent<ToggleGroup>();
    strip.ToggleGroup = group;
    strip.Mover = mover.GetComponent<RectTransform>();
    strip.SendButton = send;
    GameObject& row = AddRow(mover, "Items", Fill(), 18).GetGameObject();
    const char* names[] = {"To All", "Left", "Top", "Right"};
    for (int anchor = 0; anchor < 4; ++anchor) {
        Toggle& toggle = AddToggle(row, names[anchor], Sized(200, 48), {}, &group);
        auto& item = toggle.GetGameObject().AddComponent<ChatRadioItem>();
        item.Toggle = toggle;
        item.NameTextMesh = toggle.GetGameObject().Find("Label")->GetComponent<Text>();
        // Receiver 0 means all players. The three seats start at -1, no receiver yet, and cannot
        // be chosen until something enables them.
        item.Receiver = anchor == 0 ? 0 : -1;
        toggle.SetInteractable(anchor == 0);
        // The toggle's new value is not passed on, so the item has to read the state from its own
        // Toggle.
        toggle.ValueChanged.Wire(&item, [](ChatRadioItem& radio, bool) { radio.OnValueChanged(); });
        // The hidden top item is added too, so index 0 is all players, 1 left, 2 top and 3 right
        // whatever the number of players.
        strip.RadioItems.push_back(item);
        if (anchor == 2)
            toggle.GetGameObject().SetActive(false);
    }
    strip.FirstToggle = strip.RadioItems[0]->Toggle;
    strip.SecondToggle = strip.RadioItems[1]->Toggle;
    return strip;
}

ChatPhrasesList& AddPhraseList(Image& panel, GameObject& content) {
    auto& list = content.AddComponent<ChatPhrasesList>();
    ScrollView& scroll = AddScrollView(content, "List", Fill(), 6);
    list.Grid = scroll.Content;

    // 80 narrower than the panel gives 880, while the content box is 920 wide, so a row has 20 to
    // spare at each side. The pattern hangs under the panel, outside the scrolled content, and is
    // switched off below.
    Image& face = AddPlate(panel, "Phrase Template", Sized(PhrasePanel.x - 80, 54), "chat row");
    auto& row = face.GetGameObject().AddComponent<ChatPhraseView>();
    row.Background = face;
    row.NormalBG = ChatSprite("chat row");
    row.FavoritesBG = ChatSprite("chat row favourite");
    row.SelectedBG = ChatSprite("chat row selected");
    GameObject& inside = AddBox(face, "Container");
    row.Container = inside;
    Text& text = AddLabel(inside, "Phrase", Fill({.Left = 22, .Right = 130}), {}, Left(26));
    // Markup in a phrase is shown as plain characters instead of being applied.
    text.RichText = false;
    row.PhraseText = text;
    row.PriceText = AddLabel(inside, "Price", At(Align::Right, {-22, 0}, {110, 40}), {},
                             {.Size = 24, .Ink = Gold, .Alignment = Align::Right});
    MakeButton(face).Clicked.Wire(&row, &ChatPhraseView::OnClick);
    face.GetGameObject().SetActive(false);
    list.PhraseTemplate = row;
    return list;
}

// One cell of a grid row: background, picture or placeholder, and the price.
template <class Cell>
Cell& AddCell(Parent row, int index, float x, TablePacks* packs, ChatPackKind kind) {
    // `x` is the distance of the cell's middle from the row's middle, as worked out in AddGrid.
    Image& face = AddPlate(row, "Cell " + std::to_string(index), At({x, 0}, {CellSide, CellSide}), "chat cell");
    auto& cell = face.GetGameObject().AddComponent<Cell>();
    cell.Background = face;
    cell.NormalBG = ChatSprite("chat cell");
    cell.FavoritesBG = ChatSprite("chat cell favourite");
    cell.SelectedBG = ChatSprite("chat cell selected");
    cell.Placeholder = ChatSprite("chat placeholder");
    cell.Packs = packs;
    cell.Kind = kind;
    GameObject& inside = AddBox(face, "Container");
    cell.Container = inside;
    GameObject& box = AddBox(inside, "Smile", Fill(Insets::All(10)));
    auto& picture = box.AddComponent<SpriteNormalizer>();
    picture.typeOfNormalize = SpriteNormalizer::TypeOfNormalize::inscribe;
    picture.BoundingBox = box.GetComponent<RectTransform>();
    picture.Image = AddImage(box, "Picture", Fill(), {}, Color::White());
    cell.Smile = picture;
    cell.PriceText = AddCellPrice(inside, Gold);
    MakeButton(face).Clicked.Wire(&cell, &ChatRowCellView::OnClick);
    return cell;
}

template <class Scroller, class Row, class Cell>
Scroller& AddGrid(GameObject& content, TablePacks* packs) {
    // Added first, because the number of cells in a row and the kind of pack are read from it
    // while the row pattern is being built.
    auto& scroller = content.AddComponent<Scroller>();
    scroller.Packs = packs;
    VirtualList& list = AddList(content, "Grid", Fill());
    scroller.Scroller = list;
    Row& row = AddCellTemplate<Row>(list, "Row Template");
    const float step = CellSide + 8;
    // Centres the row. The step is 116 + 8 = 124, so four cells would stand at -186, -62, 62 and
    // 186, and five at -248 to 248. The content box is 1000 wide and eight cells take 984, so a
    // ninth would not fit.
    const float first = -step * (scroller.NumberOfCellsPerRow - 1) / 2;
    // The views are pushed from left to right, so an index in rowCellViews is also the position in
    // the row.
    for (int i = 0; i < scroller.NumberOfCellsPerRow; ++i)
        row.rowCellViews.push_back(&AddCell<Cell>(row, i, first + step * i, packs, scroller.Kind));
    scroller.CellViewTemplate = row;
    return scroller;
}

// Tabs above the grid, and a close button.
template <class Picker, class Animations, class Scroller, class Row, class Cell>
Picker& BuildGridPicker(Parent canvas, const std::string& name, TablePacks* packs) {
    auto [picker, animations] = AddPanelRoot<Picker, Animations>(canvas, name);
    const Frame frame = AddFrame(canvas, GridPanel, *animations);
    picker->ChatAnim = animations;
    picker->Packs = packs;
    // The box stretches with the panel. Its height is 640 - 64 - 48 = 528 and its middle lies 44
    // below the panel's, so it begins 100 under the top edge, clear of the tabs that end at 80,
    // and stops 12 above the bottom.
    GameObject& content =
        AddBox(frame.Panel, "Content",
               {Align::BottomLeft, Align::TopRight, Align::Center, {0, -TabHeight / 2 - 12}, {-40, -TabHeight - 48}});
    picker->DlcPackTabs = AddTabs(frame.Panel, content, packs, true);
    picker->Scroller = AddGrid<Scroller, Row, Cell>(content, packs);
    // AddFrame made the buttons' group before the tabs and the content. Without this move they
    // would be drawn over the close button and could take its clicks.
    frame.Buttons.SetAsLastSibling();
    AddClose(frame.Buttons).Clicked.Wire(picker, [](Picker& self) { self.Hide(); });
    // The animations keep the restore button as a plain object, so its Button component is looked
    // up again. The word `template` is needed because the type of `animations` depends on a
    // template parameter.
    animations->MaximizeButton->template GetComponent<Button>()->Clicked.Wire(picker, &Picker::GoMaximize);
    return *picker;
}

} // namespace

// Anchored along the cell's bottom edge. In a cell 116 wide the text runs from 34 to 110 and the
// icon from 6 to 30. The icon is a child of the label, so hiding the price hides both.
Text& AddCellPrice(Parent cell, Color ink) {
    Text& price = AddLabel(cell, "Price", {{0, 0}, {1, 0}, {0.5f, 0}, {14, 4}, {-40, 26}}, {},
                           {.Size = 20, .Ink = ink, .Alignment = Align::Left, .Shrink = true});
    AddImage(price, "Chips Icon", At(Align::Left, {-28, 0}, {24, 24}), {}, Color::White())
        .SetSprite(Service<SpriteLibrary>().GetAtlas(GameArt::Currency)->GetSprite("chips"));
    return price;
}

ChatPhrases& BuildPhrases(Parent canvas) {
    auto [picker, animations] = AddPanelRoot<ChatPhrases, ChatPhrasesAnimations>(canvas, "ChatPhrases");
    const Frame frame = AddFrame(canvas, PhrasePanel, *animations);
    picker->ChatAnim = animations;
    // Leaves more room below than the grid pickers do. The box is 640 - 64 - 196 = 380 high with
    // its middle 40 above the panel's, so it ends 170 above the bottom edge. The receiver strip
    // fills 96 to 148 there and the send button 20 to 80.
    GameObject& content = AddBox(frame.Panel, "Content",
                                 {Align::BottomLeft, Align::TopRight, Align::Center, {0, 40}, {-40, -TabHeight - 196}});
    // Phrases have no packs and no tab icons, so the tabs get null here and must work without
    // packs.
    picker->DlcPackTabs = AddTabs(frame.Panel, content, nullptr, false);
    picker->PhrasesList = AddPhraseList(frame.Panel, content);
    frame.Buttons.SetAsLastSibling();
    Button& send = AddButton(frame.Buttons, "Send", At(Align::Bottom, {0, 20}, {280, 60}), Term("Popup/Chat/Send"));
    send.Clicked.Wire(picker, [](ChatPhrases& self) { self.SendChatMessageClick(); });
    picker->ButtonCooldown = AddCooldown(frame.Buttons, send);
    // Comes after the send button because the strip keeps a reference to it.
    picker->Destinations = AddDestinations(frame.Panel, At(Align::Bottom, {0, 96}, {900, 52}), send);
    AddClose(frame.Buttons).Clicked.Wire(picker, [](ChatPhrases& self) { self.Hide(); });
    animations->MaximizeButton->GetComponent<Button>()->Clicked.Wire(picker, &ChatPhrases::GoMaximize);
    return *picker;
}

// The template arguments go by position: the fourth is the row and the fifth the cell within it.
// ChatSmileCellView is therefore the row, despite its name, and ChatSmileRowCellView the single
// cell; the gifts follow the same pattern.
ChatSmiles& BuildSmiles(Parent canvas, TablePacks* packs) {
    return BuildGridPicker<ChatSmiles, ChatSmilesAnimations, ChatSmilesScroller, ChatSmileCellView,
                           ChatSmileRowCellView>(canvas, "ChatSmiles", packs);
}

// The dialog has to exist first, because the picker is given a reference to it.
ChatGifts& BuildGifts(Parent canvas, TablePacks* packs, ChatUserGift& dialog) {
    ChatGifts& picker =
        BuildGridPicker<ChatGifts, ChatGiftsAnimations, ChatGiftsScroller, ChatGiftCellView, ChatGiftRowCellView>(
            canvas, "ChatGifts", packs);
    picker.ChatUserGift = dialog;
    return picker;
}

// Uses the same animations class as the gift picker, but here its Balance field is set as well.
// BuildGridPicker leaves that field alone, so the class has to work with and without a balance.
ChatUserGift& BuildUserGift(Parent canvas, TablePacks* packs) {
    auto [dialog, animations] = AddPanelRoot<ChatUserGift, ChatGiftsAnimations>(canvas, "ChatUserGift");
    const Frame frame = AddFrame(canvas, DialogPanel, *animations);
    dialog->ChatAnimations = animations;
    dialog->Packs = packs;
    Image& panel = frame.Panel;

    // The balance stands on the panel's top edge and slides up out of sight while the dialog is shrunk.
    Image& balance =
        AddPanel(panel, "Balance", {Align::TopRight, Align::TopRight, {1, 0}, {-30, 0}, {260, 56}}, Theme::Sunken);
    animations->Balance = balance.GetRectTransform();
    AddImage(balance, "Chips", At(Align::Left, {16, 0}, {36, 36}), "chips", Color::White());
    Text& chips = AddLabel(balance, "Value", Fill({.Left = 64, .Right = 16}), {}, Left(28, Gold));
    dialog->ChipsValue = chips;

    Text& name = AddLabel(panel, "Name", At(Align::Top, {0, -24}, {DialogPanel.x - 140, 48}), {}, TitleStyle());
    // A gift's name is shown as it is, with no markup applied.
    name.RichText = false;
    dialog->GiftNameLabel = name;
    GameObject& pictureBox = AddBox(panel, "Picture", At(Align::TopLeft, {40, -96}, {230, 230}));
    AddPlate(pictureBox, "Back", Fill(), "chat cell");
    auto& normalizer = pictureBox.AddComponent<SpriteNormalizer>();
    normalizer.typeOfNormalize = SpriteNormalizer::TypeOfNormalize::inscribe;
    normalizer.BoundingBox = pictureBox.GetComponent<RectTransform>();
    normalizer.Image = AddImage(pictureBox, "Gift", Fill(Insets::All(16)), {}, Color::White());
    dialog->Normalizer = normalizer;

    // The right-hand column begins after the picture: an offset of 40, a width of 230 and a gap of
    // 40.
    constexpr float column = 310;
    dialog->DurationLabel =
        AddLabel(panel, "Duration", At(Align::TopLeft, {column, -100}, {460, 40}), {}, Left(26, Theme::MutedText));
    AddLabel(panel, "Count Title", At(Align::TopLeft, {column, -156}, {200, 40}), Term("Popup/UserGift/Count"),
             Left(26));
    // Ends at 310 + 400 + 60 = 770, in line with the right end of the slider, which is 310 + 460.
    dialog->CountLabel = AddLabel(panel, "Count", At(Align::TopLeft, {column + 400, -156}, {60, 40}), {},
                                  {.Size = 30, .Font = Theme::BoldFont});
    Slider& slider = AddSlider(panel, "Count Slider", At(Align::TopLeft, {column, -204}, {460, 40}), 1, 10);
    slider.WholeNumbers = true;
    // The starting value is set silently and the handler is wired afterwards, so CountValueChanged
    // does not run while the dialog is half built; the price label, for one, is only made further
    // down.
    slider.SetValueWithoutNotify(1);
    slider.ValueChanged.Wire(dialog, &ChatUserGift::CountValueChanged);
    dialog->CountSlider = slider;
    Image& icon = AddImage(panel, "Chips Icon", At(Align::TopLeft, {column, -262}, {36, 36}), {}, Color::White());
    dialog->CurrencyIcon = icon;
    dialog->PriceLabel =
        AddLabel(panel, "Price", At(Align::TopLeft, {column + 50, -256}, {300, 48}), {}, Left(34, Gold));

    // No handler is wired to either toggle here; the dialog just keeps references through which
    // their state can be read.
    dialog->PrivateToggle =
        AddToggle(panel, "Private", At(Align::TopLeft, {40, -356}, {340, 48}), Term("Popup/UserGift/Private"));
    dialog->AnonToggle =
        AddToggle(panel, "Anonymous", At(Align::TopLeft, {420, -356}, {340, 48}), Term("Popup/UserGift/Anon"));

    frame.Buttons.SetAsLastSibling();
    Button& send = AddButton(frame.Buttons, "Send", At(Align::Bottom, {0, 20}, {280, 60}), Term("Popup/UserGift/Send"));
    send.Clicked.Wire(dialog, &ChatUserGift::Send);
    // Stands at 100 to 152 above the bottom edge, over the send button at 20 to 80. As in the
    // phrase picker, the button must exist first.
    dialog->Destinations = AddDestinations(panel, At(Align::Bottom, {0, 100}, {DialogPanel.x - 60, 52}), send);
    AddClose(frame.Buttons).Clicked.Wire(dialog, &ChatUserGift::HideImmediately);
    animations->MaximizeButton->GetComponent<Button>()->Clicked.Wire(dialog, &ChatUserGift::Maximize);
    return *dialog;
}

ChatUserGiftAnimator& BuildGiftAnimator(Parent parent, RectTransform& root, const Place& place) {
    GameObject& object = AddBox(parent, "Gift Animator", place);
    auto& animator = object.AddComponent<ChatUserGiftAnimator>();
    // The root is passed in apart from the parent, so the seats and the middle of the table can
    // share one layer for flights while each animator sits in its own place.
    animator.RootTransform = root;
    GameObject& message = AddBox(object, "Message Template", Sized(110, 110));
    auto& normalizer = message.AddComponent<SpriteNormalizer>();
    normalizer.typeOfNormalize = SpriteNormalizer::TypeOfNormalize::inscribe;
    normalizer.BoundingBox = message.GetComponent<RectTransform>();
    auto& picture = Add<SkewedImage>(message, "Picture", Sized(110, 110));
    picture.RaycastTarget = false;
    normalizer.Image = picture;
    // The message is only a pattern, so it is switched off once its picture is connected.
    message.SetActive(false);
    animator.MessageTemplate = message;
    return animator;
}

// The view sits on the outer object, which stays active, while the inner Rect with the picture is
// switched off. The picture also starts transparent, so showing a smile takes both the object and
// the alpha. It takes no raycasts, so it does not block clicks on the seat under it.
PlayerSmileView& BuildSmileView(Parent seat, const Place& place) {
    GameObject& object = AddBox(seat, "Smile View", place);
    auto& view = object.AddComponent<PlayerSmileView>();
    GameObject& rect = AddBox(object, "Rect", Fill());
    view.Rect = rect.GetComponent<RectTransform>();
    Image& image = AddImage(rect, "Smile", Fill(), {}, Color::White().WithAlpha(0));
    image.RaycastTarget = false;
    view.Image = image;
    auto& normalizer = rect.AddComponent<SpriteNormalizer>();
    normalizer.typeOfNormalize = SpriteNormalizer::TypeOfNormalize::inscribe;
    // Reads view.Rect, so that field must be set before this line.
    normalizer.BoundingBox = view.Rect;
    normalizer.Image = image;
    view.Normalizer = normalizer;
    rect.SetActive(false);
    return view;
}

TableChat BuildTableChat(Parent canvas, TablePacks* packs) {
    TableChat chat;
    chat.Phrases = &BuildPhrases(canvas);
    chat.Smiles = &BuildSmiles(canvas, packs);
    // Built before the gift picker, which needs it, and then moved to the end so that the dialog
    // is drawn over the picker it is opened from.
    chat.UserGift = &BuildUserGift(canvas, packs);
    chat.Gifts = &BuildGifts(canvas, packs, *chat.UserGift);
    chat.UserGift->GetGameObject().SetAsLastSibling();

    // The table's three open buttons, each in the container that its picker shows and hides: a column at the left
    // between the left seat's hand and the status lines, placed from the middle as the letterboxed table is, so
    // that no button covers a card of the user's widest hand.
    GameObject& buttons = AddColumn(canvas, "Chat Buttons", At(Align::Left, {24, -53}, {150, 154}), 8).GetGameObject();
    // First among the siblings, so that an open panel covers the buttons. The column's height is
    // exactly three buttons and two gaps: 3 * 46 + 2 * 8 = 154.
    buttons.SetAsFirstSibling();
    // Through the table's overlay coordinator when there is one, which closes whatever else is open.
    const auto addOpen = [&](const char* name, const char* term, TableChatPanel* panel, void (HidePopups::*show)()) {
        GameObject& container = AddBox(buttons, name, Sized(150, 46));
        Button& open = AddButton(container, "Open", Fill(), Term(term), Theme::Secondary);
        // Copied by value, since the click comes long after the local `chat` is gone. All four
        // panels must be set by now, because the copy does not follow later changes.
        const TableChat others = chat;
        open.Clicked.Wire(panel, [others, show](TableChatPanel& self) {
            // Looked up at each click and not while building, so a coordinator that appears later
            // is used too.
            if (HidePopups::Instance) {
                (HidePopups::Instance.Get()->*show)();
                return;
            }
            for (TableChatPanel* other :
                 {static_cast<TableChatPanel*>(others.Phrases), static_cast<TableChatPanel*>(others.Smiles),
                  static_cast<TableChatPanel*>(others.Gifts)})
                if (other != &self)
                    other->HideImmediately();
            // The gift dialog is not one of the three in the loop, so it is closed in each case,
            // even when the gift picker is the one to open.
            others.UserGift->HideImmediately();
            self.Show();
        });
        container.SetActive(false);
        return Ref<GameObject>(container);
    };
    chat.Phrases->OpenButtonContainer =
        addOpen("Phrases Button", "Popup/Chat/Phrases", chat.Phrases, &HidePopups::ShowChatPhrases);
    chat.Smiles->OpenButtonContainer =
        addOpen("Smiles Button", "Popup/Chat/Smiles", chat.Smiles, &HidePopups::ShowSmiles);
    chat.Gifts->OpenButtonContainer =
        addOpen("Gifts Button", "Popup/Chat/Gifts", chat.Gifts, &HidePopups::ShowChatGifts);
    // After a smile, its open button waits a moment.
    chat.Smiles->ButtonCooldown = AddCooldown(chat.Smiles->GetGameObject(),
                                              *chat.Smiles->OpenButtonContainer->Find("Open")->GetComponent<Button>());
    return chat;
}

// The smile appears at the seat itself, in a square of 130 raised by 20. The gift animator also
// belongs to the seat but is given the common flight layer as its root.
void AttachSeat(PlayerView& seat, RectTransform& flights) {
    seat.SmileView = BuildSmileView(seat, At({0, 20}, {130, 130}));
    seat.ChatUserGiftAnimator = BuildGiftAnimator(seat, flights);
}

void AttachTableChat(const TableChat& chat, Quorvane& table, RectTransform& flights) {
    table.ChatPhrases = chat.Phrases;
    table.ChatSmiles = chat.Smiles;
    table.ChatGifts = chat.Gifts;
    table.ChatUserGift = chat.UserGift;
    // The animator for the middle of the table lies directly in the flight layer, with a box of 1
    // by 1 so that it is practically a point.
    table.ChatUserGiftAnimatorMid = BuildGiftAnimator(flights, flights, Sized(1, 1));
    // A place in the list may be empty, as at a table with fewer players; it is skipped.
    for (const Ref<PlayerView>& seat : table.Players)
        if (seat)
            AttachSeat(*seat, flights);
}

TableChat InstallTableChat(Quorvane& table, RectTransform& flights, HidePopups* overlays, int sortingOrder,
                           int buttonsSortingOrder) {
    // Chat parts the table already has are destroyed before new ones are built, since
    // AttachTableChat overwrites these fields and the old references would be lost. The casts give
    // the five types a common base for one list, and empty fields are skipped.
    for (Component* standIn :
         {static_cast<Component*>(table.ChatPhrases.Get()), static_cast<Component*>(table.ChatSmiles.Get()),
          static_cast<Component*>(table.ChatGifts.Get()), static_cast<Component*>(table.ChatUserGift.Get()),
          static_cast<Component*>(table.ChatUserGiftAnimatorMid.Get())})
        if (standIn)
            standIn->Destroy();
    Canvas& canvas = AddCanvas("Chat Canvas", sortingOrder);
    const TableChat chat = BuildTableChat(canvas, table.Packs.Get());
    // The buttons move to a canvas of their own so that their sorting order can differ from that
    // of the panels. Only the parent changes, so the pickers' references to the containers and the
    // wired clicks stay valid. The name must match the one in BuildTableChat.
    if (GameObject* buttons = canvas.GetGameObject().Find("Chat Buttons"))
        buttons->SetParent(&AddCanvas("Chat Buttons Canvas", buttonsSortingOrder).GetGameObject(), false);
    AttachTableChat(chat, table, flights);
    // Without a coordinator the panels are still complete. With one, it needs these references,
    // because the open buttons go through it and no longer close the other panels themselves.
    if (overlays) {
        overlays->ChatPhrases = chat.Phrases;
        overlays->ChatSmiles = chat.Smiles;
        overlays->ChatGifts = chat.Gifts;
        overlays->ChatUserGift = chat.UserGift;
    }
    return chat;
}

} // namespace qv::chat
