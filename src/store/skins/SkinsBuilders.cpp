/*
 * Puts the skins popup together in code: InstallInMenu finds the menu's controller, and
 * AddSkinsPopup builds the card, pages, tabs and frame preview under it. A page gets a list with a
 * cell template furnished here and a view that refers to that list; choosing what the cells show
 * is left to those components. Table rows, grid places and preview places all take their controls
 * from AddButtons. The frames view and the big preview refer to each other, so they are joined
 * once both exist. Object names matter, as the preview's animation clips find their targets by
 * path.
 */
#include "store/skins/SkinsBuilders.h"

#include "core/art/GameArt.h"
#include "core/feedback/SceneDLCManager.h"
#include "core/images/AvatarPicture.h"
#include "core/managers/Managers.h"
#include "core/selection/SelectionBuilders.h"
#include "core/settings/GameSettings.h"
#include "platform/Engine.h"
#include "platform/animation/AnimatedProperties.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Mask.h"
#include "store/scene/StoreBuilders.h"
#include "store/show/CurrencyBar.h"
#include "store/skins/AvatarFramesBigPreview.h"
#include "store/skins/InfAvatarFramesView.h"
#include "store/skins/InfSkinsView.h"
#include "store/skins/SkinsSettingsPopup.h"

namespace qv::SkinsBuilders {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 CardSize{1240, 690};
// The background is inset by 5 above and below, which leaves 240 for the previews box of 225.
constexpr float TableCellHeight = 250;
constexpr float GridRowHeight = 262;
// Two places and the gap of 20 take 1140, within the 1180 that a page has after its side insets of
// 30 on the 1240 card.
constexpr float PlaceWidth = 560;
// A place is 640 wide and the masked area 700, so a place is out of sight once it has moved 670
// from the centre; a smaller value than that would leave an edge showing.
constexpr float FrameSlide = 760; // How far a preview place slides out.
constexpr float SlideSeconds = 0.25f;
// The marker's start in AddPreview is worked out from this number, so change them together.
constexpr int PreviewDots = 5;

SpriteAtlasPtr Atlas(const char* name) {
    return Service<SpriteLibrary>().GetAtlas(name);
}

// Shrink is set for each label made here, since names and translations vary in length while the
// boxes are fixed.
Text& Label(Parent parent, std::string name, const Place& place, const Caption& caption = {},
            float size = Theme::TextSize, Color ink = Theme::Text, Vector2 alignment = Align::Left) {
    return AddLabel(parent, std::move(name), place, caption,
                    {.Size = size, .Ink = ink, .Alignment = alignment, .Shrink = true});
}

// The buy, choose and in-use controls, at `at` in the cell.
void AddButtons(InfSkinsItem& cell, Parent parent, Vector2 anchor, Vector2 at) {
    // The buy button, the install button and the in-use mark share one spot and size, so no more
    // than one of them should be on at a time.
    Button& buy = AddButton(parent, "Purchase", At(anchor, at, {220, 64}), "", Theme::Primary);
    auto& purchase = buy.GetGameObject().AddComponent<PurchaseInternalSkin>();
    // The icon and the cost fill this button, so its own text object goes, at once rather than
    // later, before they are added.
    if (GameObject* label = buy.GetGameObject().Find("Label"))
        label->DestroyImmediate();
    purchase.CurrencyImage = AddImage(buy, "Currency", At(Align::Left, {16, 0}, {40, 40}));
    purchase.CostLabel =
        Label(buy, "Cost", At(Align::Left, {66, 0}, {140, 50}), "", Theme::TextSize, Theme::Text, Align::Center);
    // Buying goes to the purchase component on the button itself, while installing goes to the
    // cell.
    buy.Clicked.Wire(&purchase, &PurchaseInternalSkin::PurchuseProduct);
    cell.PurchuseInternalButton = purchase;

    Button& install =
        AddButton(parent, "Install", At(anchor, at, {220, 64}), Term("Popup/Skins/Install"), Theme::Secondary);
    install.Clicked.Wire(&cell, &InfSkinsItem::ClickInstall);
    cell.InstallButton = install.GetGameObject();

    Text& mark = Label(parent, "Installed", At(anchor, at, {220, 64}), Term("Popup/Skins/Installed"), Theme::TextSize,
                       Theme::Gold, Align::Center);
    cell.InstalledMark = mark.GetGameObject();
    // A new cell offers nothing until it is known which control suits its skin.
    for (GameObject* object : {&buy.GetGameObject(), &install.GetGameObject(), &mark.GetGameObject()})
        object->SetActive(false);
}

// A row of the table list: the table, its name and description, and the controls.
void FurnishTableCell(InfSkinsItem& cell) {
    Image& background = AddPanel(cell, "Background", Fill(Insets{6, 5, 6, 5}), Theme::Raised);
    GameObject& previews = AddBox(background, "Previews", At(Align::Left, {20, 0}, {400, 225}));
    // The pictures of all the tables lie in one box, each switched off and stored with its
    // codename, ready to be turned on by that name. They come from the settings at build time: a
    // table added to the settings later gets no picture here, and without settings the box stays
    // empty.
    if (const GameSettings* settings = Managers::Instance()->Settings())
        for (const VirtualProduct& table : settings->Tables) {
            Image& preview = AddImage(previews, table.Codename, Fill(), table.Codename);
            preview.GetGameObject().SetActive(false);
            cell.TablesPreviews.push_back({table.Codename, preview.GetGameObject()});
        }
    cell.Name = Label(background, "Name", At(Align::TopLeft, {450, -40}, {460, 56}), "", Theme::TitleSize);
    cell.Description = Label(background, "Description", At(Align::TopLeft, {450, -100}, {460, 44}), "", Theme::TextSize,
                             Theme::MutedText);
    // On a page 1180 wide the background is 1168, so the controls begin at 1168 - 30 - 220 = 918,
    // just past the name and description, which end at 450 + 460 = 910. Widening either one makes
    // them overlap.
    AddButtons(cell, background, Align::Right, {-30, 0});
}

// The user's picture in a frame's preview: the default one, as a frame shows around any.
void AddAvatarUnder(Image& disc) {
    AvatarPicture::Add(disc, "Picture", Fill(Insets::All(4)));
}

// One place of a grid row: a deck, a card back or an avatar frame.
void FurnishGridPlace(InfSkinsItem& cell, SkinType type) {
    // The insets leave a background of 544 by 250 in a place of 560 by 262, and the positions
    // below are measured on it.
    Image& background = AddPanel(cell, "Background", Fill(Insets{8, 6, 8, 6}), Theme::Raised);
    // A frame cell writes its name into TagsText and leaves Name, Description and PreviewImage
    // unset; the other kinds do the opposite. Code that fills cells has to allow for both.
    if (type == SkinType::AvatarFrame) {
        Image& avatar =
            AddImage(background, "Avatar", At(Align::Left, {40, 10}, {130, 130}), WidgetSprites::Circle, Theme::Sunken);
        AddAvatarUnder(avatar);
        // The frame is 20 larger than the disc of 130, so it stands out by 10 on each side.
        Image& frame = AddImage(avatar, "Frame", At({0, 0}, {150, 150}));
        cell.AvatarFrame = frame;
        cell.AvatarFrameScale = 1.25f;
        // The disc itself is the button, so a click on the picture opens the big preview, apart
        // from the controls below.
        MakeButton(avatar).Clicked.Wire(&cell, &InfSkinsItem::ClickShowBigPreview);
        cell.TagsText = Label(background, "Name", At(Align::TopLeft, {230, -36}, {300, 52}), "", Theme::TitleSize);
        cell.LimitedEditionText = Label(background, "Limited Edition", At(Align::TopLeft, {230, -96}, {310, 40}), "",
                                        Theme::SmallSize, Theme::Gold);
        // Off by default, so that only a frame marked as limited shows the line.
        cell.LimitedEditionText->GetGameObject().SetActive(false);
    } else {
        cell.PreviewImage = AddImage(background, "Preview", At(Align::Left, {30, 0}, {200, 200}));
        cell.Name = Label(background, "Name", At(Align::TopLeft, {250, -36}, {290, 52}), "", Theme::TitleSize);
        cell.Description = Label(background, "Description", At(Align::TopLeft, {250, -92}, {290, 40}), "",
                                 Theme::SmallSize, Theme::MutedText);
        // Only card backs get the unavailable label. It covers the same corner as the buy and
        // install controls, so it is meant to stand in for them, not beside them.
        if (type == SkinType::CardBack) {
            cell.PreviewScale = 0.7f;
            Text& unavailable =
                Label(background, "Unavailable", At(Align::BottomRight, {-30, 40}, {280, 60}),
                      Term("Popup/Skins/Unavailable"), Theme::SmallSize, Theme::MutedText, Align::Center);
            unavailable.GetGameObject().SetActive(false);
            cell.UnavailableLabel = unavailable.GetGameObject();
        }
    }
    // Added last for every kind, in the bottom right corner, clear of the name and description at
    // the top.
    AddButtons(cell, background, Align::BottomRight, {-30, 30});
}

// A page starts switched off and is furnished in that state; the tabs made at the end of
// AddSkinsPopup decide which one is on.
GameObject& AddPage(Parent parent, std::string name) {
    GameObject& page = AddBox(parent, std::move(name));
    page.SetActive(false);
    return page;
}

// Builds a list whose template is a whole row: the grid component drives the scroller, and each
// row holds its skin cells side by side in LoopItems. The kind of skin only changes how the places
// are furnished.
InfSkinsGrid& AddGrid(GameObject& page, SkinType type, const char* atlas) {
    VirtualList& list = AddList(page, "Scroller", Fill(), 0);
    auto& grid = page.AddComponent<InfSkinsGrid>();
    grid.CellHeight = GridRowHeight;
    grid.Scroller = list;
    auto& row = AddCellTemplate<InfSkinsRow>(list, "Row Template");
    grid.CellViewTemplate = row;
    for (int i = 0; i < grid.NumberOfCellsPerRow; ++i) {
        // The step is 580, so place 0 is centred at -290 and place 1 at 290, which puts the pair
        // evenly about the middle. The 0.5 holds for two places a row; another number needs
        // another offset.
        const float x = (i - 0.5f) * (PlaceWidth + 20);
        GameObject& place = AddBox(row, "Place " + std::to_string(i), At({x, 0}, {PlaceWidth, GridRowHeight}));
        auto& cell = place.AddComponent<InfSkinsItem>();
        cell.PreviewAtlas = Atlas(atlas);
        FurnishGridPlace(cell, type);
        // The order of LoopItems is the order from left to right.
        row.LoopItems.push_back(cell);
    }
    return grid;
}

// Tables are wide, so a list cell is one table rather than a row of places. The view therefore
// gets its adapter through SkinsList, where the grid pages use SkinsGrid.
InfSkinsView& AddTablesPage(GameObject& page) {
    auto& view = page.AddComponent<InfSkinsView>();
    view.SkinType = SkinType::Table;
    VirtualList& list = AddList(page, "Scroller", Fill(), 0);
    auto& adapter = page.AddComponent<InfSkinsList>();
    adapter.CellHeight = TableCellHeight;
    adapter.Scroller = list;
    auto& cell = AddCellTemplate<InfSkinsItem>(list, "Cell Template");
    FurnishTableCell(cell);
    adapter.CellViewTemplate = cell;
    view.SkinsList = adapter;
    view.PreviewAtlas = Atlas(GameArt::Tables);
    return view;
}

// View can be any component with SkinType, SkinsGrid and PreviewAtlas fields. The frames view
// names its fields differently, so AddSkinsPopup builds that page by hand.
template <class View>
View& AddGridPage(GameObject& page, SkinType type, const char* atlas) {
    InfSkinsGrid& grid = AddGrid(page, type, atlas);
    auto& view = page.AddComponent<View>();
    view.SkinType = type;
    view.SkinsGrid = grid;
    // The cells were given the same atlas in AddGrid; both must match the kind of skin.
    view.PreviewAtlas = Atlas(atlas);
    return view;
}

// Slides one place out and the other in: `out` leaves towards `side` (-1 left, 1 right).
AnimationClip Slide(std::string name, const char* out, const char* in, float side) {
    AnimationClip clip(std::move(name));
    // The path starts at the object that carries the animator, the preview's root. Renaming
    // Container, Places or either frame place in AddPreview breaks the clips.
    const std::string root = "Container/Places/";
    // With side -1 the outgoing place runs from 0 to -760 while the incoming one runs from 760 to
    // 0; with side 1 the signs swap. Both take the same time, so the distance between them stays
    // at 760.
    clip.AddCurve(root + out, animated::AnchoredPosition(&Vector2::x), {{0, 0}, {SlideSeconds, side * FrameSlide}});
    clip.AddCurve(root + in, animated::AnchoredPosition(&Vector2::x), {{0, -side * FrameSlide}, {SlideSeconds, 0}});
    return clip;
}

// The number in a clip's name is the place that comes in, so "show left 2" needs place 1 in the
// middle beforehand. "init state" restores that start at once, with a single key for each place.
void AddPreviewClips(Animator& animator) {
    AnimationClip init("init state");
    init.AddCurve("Container/Places/Frame 1", animated::AnchoredPosition(&Vector2::x), {{0, 0}});
    init.AddCurve("Container/Places/Frame 2", animated::AnchoredPosition(&Vector2::x), {{0, FrameSlide}});
    animator.AddClip(std::move(init));
    animator.AddClip(Slide("show left 2", "Frame 1", "Frame 2", -1));
    animator.AddClip(Slide("show left 1", "Frame 2", "Frame 1", -1));
    animator.AddClip(Slide("show right 2", "Frame 1", "Frame 2", 1));
    animator.AddClip(Slide("show right 1", "Frame 2", "Frame 1", 1));
    // One name serves as trigger, parameter and clip, and no transition names a source state. A
    // new clip must be added to this list as well, or nothing leads to it.
    for (const char* trigger : {"init state", "show left 1", "show left 2", "show right 1", "show right 2"})
        animator.AddTransition({.To = trigger, .When = {{.Parameter = trigger}}});
}

// The two places are built alike, because they take turns: one shows the current frame while the
// other waits outside the mask to bring in the next.
InfSkinsItem& AddPreviewPlace(Parent places, const char* name) {
    GameObject& place = AddBox(places, name, At({}, {640, 420}));
    auto& cell = place.AddComponent<InfSkinsItem>();
    Image& avatar =
        AddImage(place, "Avatar", At(Align::Top, {0, -40}, {170, 170}), WidgetSprites::Circle, Theme::Sunken);
    AddAvatarUnder(avatar);
    cell.AvatarFrame = AddImage(avatar, "Frame", At({}, {224, 224}));
    // This is also the ratio of the 224 frame here to the 128 one on the fake background.
    cell.AvatarFrameScale = 1.75f;
    cell.TagsText =
        Label(place, "Name", At(Align::Top, {0, -240}, {520, 52}), "", Theme::TitleSize, Theme::Text, Align::Center);
    cell.LimitedEditionText = Label(place, "Limited Edition", At(Align::Top, {0, -290}, {520, 36}), "",
                                    Theme::SmallSize, Theme::Gold, Align::Center);
    cell.LimitedEditionText->GetGameObject().SetActive(false);
    AddButtons(cell, place, Align::Bottom, {0, 10});
    return cell;
}

// Joins two components on one root: the preview, which answers the clicks and holds the places,
// and its animations, which hold the rects and canvas groups to move and fade. The root stays on;
// only its blackout, fake background and container are switched.
AvatarFramesBigPreview& AddPreview(Parent card, CanvasGroup& pages) {
    GameObject& root = AddBox(card, "Frame Preview");
    auto& preview = root.AddComponent<AvatarFramesBigPreview>();
    auto& animations = root.AddComponent<AvatarFramesBigPreviewAnimations>();
    preview.Animations = animations;
    preview.AvatarFramesAtlas = Atlas(GameArt::AvatarFrames);
    // The group spans all the pages, so the animations can act on everything behind the preview at
    // once.
    animations.ParentGroup = pages;

    Image& blackout = AddBackdrop(root, "Blackout", Theme::Blackout);
    animations.Blackout = blackout.GetGameObject().AddComponent<CanvasGroup>();
    // A click beside the container closes the preview just as the close button does.
    MakeButton(blackout).Clicked.Wire(&preview, &AvatarFramesBigPreview::Hide);
    // An empty box that only lends its rect to the animations. Its position and size repeat those
    // of the container below, so change the two together.
    GameObject& destination = AddBox(root, "Destination", At({0, -20}, {720, 560}));
    animations.DestinationRect = destination.GetRectTransform();

    Image& fake = AddPanel(root, "Fake Background", At({}, {100, 100}), Theme::Raised);
    animations.FakeBackgroundRect = fake.GetRectTransform();
    animations.FakeBackgroundGroup = fake.GetGameObject().AddComponent<CanvasGroup>();
    preview.FakeAvatarFrame = AddImage(fake, "Frame", At({}, {128, 128}));

    Image& container = AddPanel(root, "Container", At({0, -20}, {720, 560}), Theme::Raised);
    animations.ContainerGroup = container.GetGameObject().AddComponent<CanvasGroup>();
    GameObject& places = AddBox(container, "Places", Fill(Insets{10, 10, 10, 70}));
    // Without the mask the waiting place would be seen beside the container.
    places.AddComponent<Mask>();
    preview.AvatarFrame1 = AddPreviewPlace(places, "Frame 1");
    preview.AvatarFrame2 = AddPreviewPlace(places, "Frame 2");
    // Both places are built in the middle; this moves the second to where "init state" puts it, so
    // they don't overlap before a clip has run.
    preview.AvatarFrame2->GetGameObject().GetRectTransform()->AnchoredPosition = {FrameSlide, 0};
    // The arrow points down; turned, it points left and right.
    Button& prev =
        AddIconButton(container, "Prev", At(Align::Left, {16, 40}, {64, 64}), WidgetSprites::Arrow, Theme::Text);
    prev.GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, -90});
    prev.Clicked.Wire(&preview, &AvatarFramesBigPreview::PrevAvatarFrame);
    Button& next =
        AddIconButton(container, "Next", At(Align::Right, {-16, 40}, {64, 64}), WidgetSprites::Arrow, Theme::Text);
    next.GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, 90});
    next.Clicked.Wire(&preview, &AvatarFramesBigPreview::NextAvatarFrame);
    AddIconButton(container, "Close", At(Align::TopRight, {-16, -16}, {52, 52}), WidgetSprites::Close, Theme::Text)
        .Clicked.Wire(&preview, &AvatarFramesBigPreview::Hide);

    HorizontalLayoutGroup& dots = AddRow(container, "Dots", At(Align::Bottom, {0, 30}, {220, 24}), 20);
    for (int i = 0; i < PreviewDots; ++i)
        AddImage(dots, "Dot " + std::to_string(i), Sized(20, 20), WidgetSprites::Circle, Theme::Sunken);
    preview.DotsRoot = dots.GetGameObject().GetRectTransform();
    // Five dots of 20 with gaps of 20 take 180, so in a centred row the first dot's middle is at
    // -90 + 10 = -80, where the marker starts. It is a child of the container, not of the row, so
    // the layout doesn't count it as another dot.
    preview.Dot =
        AddImage(container, "Marker", At(Align::Bottom, {-80, 30}, {20, 20}), WidgetSprites::Circle, Theme::Gold)
            .GetRectTransform();

    // The animator sits on the root because the clip paths begin at its child, Container.
    auto& animator = root.AddComponent<Animator>();
    AddPreviewClips(animator);
    preview.Animator = animator;
    for (GameObject* object : {&blackout.GetGameObject(), &fake.GetGameObject(), &container.GetGameObject()})
        object->SetActive(false);
    return preview;
}

} // namespace

SkinsSettingsPopup& AddSkinsPopup(PopupController& controller) {
    auto& popup = AddBox(controller, "Skins Store").AddComponent<Popup>(PopupType::SkinsStore);
    controller.popups.push_back(popup);
    auto& skins = popup.GetGameObject().AddComponent<SkinsSettingsPopup>();
    // Show has two overloads, so a lambda picks the one that takes the arguments.
    popup.OnShow.Wire(&skins, [](SkinsSettingsPopup& self, const PopupArgsPtr& args) { self.Show(args); });
    popup.OnHide.Wire(&skins, [](SkinsSettingsPopup& self) { self.Hide(); });
    // The visible part is a child of its own, so it can be switched off while the popup object and
    // its components stay on.
    GameObject& content = AddBox(popup, "Content");
    popup.Container = content.GetRectTransform();
    // On the reference height of 750 the card leaves 30 above and below; moved down by 28, it
    // leaves 58 at the top and 2 at the bottom.
    Image& card = AddPanel(content, "Card", At({0, -28}, CardSize));
    AddLabel(card, "Title", At(Align::Top, {0, -30}, {600, 56}), Term("Popup/Skins/Title"), TitleStyle());
    AddIconButton(card, "Close", At(Align::TopRight, {-20, -20}, {56, 56}), WidgetSprites::Close, Theme::Text)
        .Clicked.Wire(&popup, &Popup::Hide);

    GameObject& area = AddBox(card, "Pages", Fill(Insets{30, 30, 30, 150}));
    auto& pages = area.AddComponent<CanvasGroup>();
    GameObject& tables = AddPage(area, "Tables");
    GameObject& decks = AddPage(area, "Decks");
    GameObject& backs = AddPage(area, "Card Backs");
    GameObject& frames = AddPage(area, "Frames");
    AddTablesPage(tables);
    AddGridPage<InfSkinsView>(decks, SkinType::Deck, GameArt::DeckPreviews);
    AddGridPage<InfCardBacksView>(backs, SkinType::CardBack, GameArt::CardBacks);
    InfSkinsGrid& frameGrid = AddGrid(frames, SkinType::AvatarFrame, GameArt::AvatarFrames);
    auto& frameView = frames.AddComponent<InfAvatarFramesView>();
    frameView.LoopGrid = frameGrid;
    frameView.AvatarFramesAtlas = Atlas(GameArt::AvatarFrames);
    skins.InfAvatarFramesView = frameView;

    // Four tabs of 264 and three gaps of 16 take 1104 of the 1120 here; a fifth tab would need
    // narrower ones.
    auto& group =
        AddRow(card, "Tabs", At(Align::Top, {0, -100}, {1120, 60}), 16).GetGameObject().AddComponent<TabGroup>();
    const std::pair<const char*, GameObject*> heads[] = {{"Popup/Skins/Tables", &tables},
                                                         {"Popup/Skins/Decks", &decks},
                                                         {"Popup/Skins/CardBacks", &backs},
                                                         {"Popup/Skins/Frames", &frames}};
    // The order here is the order of the tabs, and the first one is opened at the start. A tab is
    // named after its page, such as "Decks Tab".
    for (std::size_t i = 0; i < std::size(heads); ++i)
        AddTab(group, std::string(heads[i].second->Name()) + " Tab", Sized(264, 56), Term(heads[i].first),
               *heads[i].second, i == 0);

    // Built after the pages and tabs, so that it lies over them.
    AvatarFramesBigPreview& preview = AddPreview(card, pages);
    preview.InfAvatarFramesView = frameView;
    frameView.AvatarFramesBigPreview = preview;
    // Switched off last, when everything inside is wired.
    content.SetActive(false);
    return skins;
}

// Call it once for a scene: the popup is added on each call, while the bar and the frame atlas are
// added only where they are lacking. Without a popup controller it does nothing at all, not even
// the bar.
void InstallInMenu() {
    GameObject* popupsObject = GameObject::FindInScene("Canvas/Popups");
    PopupController* controller = popupsObject ? popupsObject->GetComponent<PopupController>() : nullptr;
    if (!controller)
        return;
    AddSkinsPopup(*controller);
    // An atlas the painter already has is kept.
    if (GameObject* frames = GameObject::FindInScene("Scene DLC"))
        if (auto* painter = frames->GetComponent<SceneDLCManager>(); painter && !painter->CustomAvatarFramesAtlas)
            painter->CustomAvatarFramesAtlas = Atlas(GameArt::AvatarFrames);
    GameObject* canvas = GameObject::FindInScene("Canvas");
    if (canvas && !canvas->Find("Currency Bar")) {
        // Icons already on the canvas are reused; a new storage is made only if none is found.
        CurrencyIconsStorage* icons = nullptr;
        if (GameObject* storage = canvas->Find("Currency Icons"))
            icons = storage->GetComponent<CurrencyIconsStorage>();
        if (!icons)
            icons = &StoreBuilders::AddIconsStorage(*canvas);
        GameObject& flights = AddBox(*canvas, "Skins Flights");
        StoreBuilders::AddCurrencyBar(*canvas, *icons, *flights.GetRectTransform());
    }
}

} // namespace qv::SkinsBuilders
