/*
 * Builds the whole tops popup in code: the card, the tab buttons and the three views, with their
 * row templates, own rows and prizes. Add creates the tree once and stores references to its
 * widgets in the view components, which later fill them with data. Parts that depend on data start
 * hidden, and the drawing code switches them on. TopsTabs then keeps one view active at a time,
 * and activating a view is what makes it draw. Sizes and offsets are plain layout units that have
 * to agree between the header, the rows and the lists.
 */
#include "menu/tops/TopsPopup.h"

#include "core/art/GameArt.h"
#include "core/images/AvatarPicture.h"
#include "core/selection/SelectionBuilders.h"
#include "menu/tops/Top20Popup.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/text/Localization.h"
#include "platform/ui/Builders.h"

namespace qv::TopsPopup {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 CardSize{1240, 700};
constexpr float RowHeight = 84;
constexpr float OwnRowHeight = 64;
constexpr int AchievementSlots = 3;

SpriteAtlasPtr Atlas(const char* name) {
    return Service<SpriteLibrary>().GetAtlas(name);
}

// The texts of the rows and the summary go through here, so they share the shrinking setting,
// which matters for long user names and translations in boxes of fixed size.
Text& Cell(Parent parent, std::string name, const Place& place, const Caption& caption = {}, float size = 24,
           Color ink = Theme::Text, Vector2 alignment = Align::Left) {
    return AddLabel(parent, std::move(name), place, caption,
                    {.Size = size, .Ink = ink, .Alignment = alignment, .Shrink = true});
}

SpriteNormalizer& AddAvatar(Parent parent, const Place& place) {
    return AvatarPicture::AddInDisc(parent, "Avatar Box", place, 4, Theme::Sunken);
}

// Slots run from x to the right with gaps of 4: x = -300 and size = 40 give -300, -256 and -212.
// They start hidden, so a row without achievements shows no blank images.
std::vector<Ref<Image>> AddAchievementSlots(Parent parent, float x, float size) {
    std::vector<Ref<Image>> slots;
    for (int i = 0; i < AchievementSlots; ++i) {
        Image& slot = AddImage(parent, "Achievement " + std::to_string(i),
                               At(Align::Right, {x + i * (size + 4), 0}, {size, size}));
        slot.GetGameObject().SetActive(false);
        slots.push_back(slot);
    }
    return slots;
}

// A row of the all-time top, 84 high.
void FurnishTop20Cell(Top20CellView& cell, Color face) {
    // The insets take 3 from the top and the bottom, so an 84 high row gets a 78 high panel and
    // neighbouring rows look 6 apart.
    AddPanel(cell, "Background", Fill(Insets{4, 3, 4, 3}), face);
    cell.Place = Cell(cell, "Place", At(Align::Left, {20, 0}, {60, 50}), "", 30, Theme::Gold, Align::Center);
    cell.Avatar = AddAvatar(cell, At(Align::Left, {90, 0}, {64, 64}));
    cell.Transparent = AvatarPicture::DefaultSprite();
    cell.LeagueMark = AddImage(cell, "League Mark", At(Align::Left, {164, 0}, {44, 44}));
    cell.Username = Cell(cell, "Username", At(Align::Left, {218, 0}, {300, 50}), "", 28);
    cell.Flag = AddImage(cell, "Flag", At(Align::Left, {528, 0}, {54, 36}));
    cell.AchievementsCount = Cell(cell, "Achievements Count", At(Align::Right, {-380, 0}, {60, 44}), "", 24,
                                  Theme::MutedText, Align::Center);
    cell.Achievements = AddAchievementSlots(cell, -300, 40);
    cell.Rating = Cell(cell, "Rating", At(Align::Right, {-20, 0}, {140, 50}), "", 30, Theme::Gold, Align::Right);
    cell.LeaguesAtlas = Atlas(GameArt::Leagues);
    cell.FlagsAtlas = Atlas(GameArt::Flags);
}

// A row of a temporary top, a place cell or the own row.
void FurnishTempCell(TopTempCellView& cell, float height, Color face) {
    Image& background = AddPanel(cell, "Background", Fill(Insets{4, 3, 4, 3}), face);
    cell.MainRect = background.GetRectTransform();
    MakeButton(background).Clicked.Wire(&cell, &TopTempCellView::OnClick);
    // Added after the plain background, so its translucent tint lies over that panel, yet before
    // the texts and the avatar, which stay on top.
    Image& main = AddPanel(cell, "Main Background", Fill(Insets{4, 3, 4, 3}), Theme::Primary.WithAlpha(0.35f));
    main.GetGameObject().SetActive(false);
    cell.MainBackground = main.GetGameObject();
    // The avatar follows the row height with 10 free above and below: 84 gives 64, 72 gives 52 and
    // 64 gives 44. The frame, the league mark and the name are placed from this value.
    const float avatar = height - 20;
    cell.Rank = Cell(cell, "Rank", At(Align::Left, {14, 0}, {56, 44}), "", 28, Theme::Gold, Align::Center);
    cell.Avatar = AddAvatar(cell, At(Align::Left, {76, 0}, {avatar, avatar}));
    cell.Transparent = AvatarPicture::DefaultSprite();
    // Centred on the avatar, as the frames are drawn.
    cell.Frame = AddImage(*cell.Avatar, "Frame", At({}, {avatar + 8, avatar + 8}));
    // Sits over the avatar's lower right corner. For an avatar of 64 the offset is x = 76 + 64 -
    // 18 = 122 and y = -32 + 12 = -20.
    cell.LeagueMark = AddImage(cell, "League Mark", At(Align::Left, {76 + avatar - 18, -avatar / 2 + 12}, {26, 26}));
    cell.Username = Cell(cell, "Username", At(Align::Left, {90 + avatar, 0}, {220, 44}), "", 26);
    cell.Achievements = AddAchievementSlots(cell, -260, 34);
    cell.Score = Cell(cell, "Score", At(Align::Right, {-20, 0}, {120, 44}), "", 28, Theme::Gold, Align::Right);
}

VirtualList& AddViewList(Parent viewRect, float spacing = 0) {
    return AddList(viewRect, "List", Fill(), spacing);
}

Top20View& AddTop20View(Parent area) {
    auto& view = ui::Add<Top20View>(area, "Top20");
    // Top20View::Listed packs the height change in x and the vertical offset in y, so y goes into
    // the position here and x into the size.
    GameObject& rect =
        AddBox(view, "View Rect", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, Top20View::Listed.y}, {0, Top20View::Listed.x}});
    view.ViewRect = rect.GetRectTransform();
    // The header over the list.
    // In the band above the list.
    GameObject& header = AddBox(view, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -56}, {0, 56}});
    // The header repeats the offsets and widths of FurnishTop20Cell: 20 and 60 for the place, 218
    // and 300 for the player, -20 and 140 for the rating. A column moved in one has to be moved in
    // the other.
    Cell(header, "Place", At(Align::Left, {20, 0}, {60, 40}), Term("MainMenu/Top20/Place"), 20, Theme::MutedText,
         Align::Center);
    Cell(header, "Player", At(Align::Left, {218, 0}, {300, 40}), Term("MainMenu/Top20/Player"), 20, Theme::MutedText);
    Cell(header, "Rating", At(Align::Right, {-20, 0}, {140, 40}), Term("MainMenu/Top20/Rating"), 20, Theme::MutedText,
         Align::Right);

    auto& scroller = ui::Add<Top20Scroller>(view, "Scroller");
    VirtualList& list = AddViewList(rect);
    scroller.Scroller = list;
    Top20CellView& cellTemplate = AddCellTemplate<Top20CellView>(list);
    FurnishTop20Cell(cellTemplate, Theme::Raised);
    // The template's own height and the scroller's CellViewSize come from the same constant, so
    // rows neither overlap nor leave gaps.
    cellTemplate.GetRectTransform()->SizeDelta = {0, RowHeight};
    scroller.CellTemplate = cellTemplate;
    scroller.CellViewSize = RowHeight;
    view.Top20Scroller = scroller;

    // Stretched along the bottom edge and lifted by 8, outside the scrolled rect, so it stays in
    // place while the list moves.
    auto& own = ui::Add<Top20CellView>(view, "Main Item", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, OwnRowHeight}});
    FurnishTop20Cell(own, Theme::Primary.WithAlpha(0.5f));
    view.MainItem = own;
    own.GetGameObject().SetActive(false);
    return view;
}

// Builds one prize tile. The index counts from 0 and the label from 1. The currency icon, the
// booster icon and the cup share the middle of the tile. The tile stays hidden until
// TopTempView::SetRewards has an id for it.
TopReward& AddReward(Parent row, int index) {
    auto& reward = ui::Add<TopReward>(row, "Reward " + std::to_string(index + 1), Sized(110, 110));
    AddPanel(reward, "Background", Fill(), Theme::Sunken);
    Cell(reward, "Place", At(Align::Top, {0, -4}, {100, 26}), std::to_string(index + 1), 20, Theme::MutedText,
         Align::Center);
    reward.CurrencyIcon = AddImage(reward, "Currency Icon", At({0, 4}, {48, 48}));
    reward.Value = Cell(reward, "Value", At(Align::Bottom, {0, 6}, {100, 30}), "", 24, Theme::Gold, Align::Center);
    reward.BoosterIcon = AddImage(reward, "Booster Icon", At({0, -6}, {64, 64}));
    reward.Cup = AddImage(reward, "Cup", At({0, -6}, {64, 64}), WidgetSprites::Circle, Theme::Gold).GetGameObject();
    reward.GetGameObject().SetActive(false);
    return reward;
}

// Builds the month's or the day's view. The summary is 440 wide and the board starts at 450, which
// leaves a gap of 10 between them.
TopTempView& AddTempView(Parent area, const std::string& name, const char* title, bool monthTitle) {
    auto& view = ui::Add<TopTempView>(area, name);
    // The first places, the prizes and the countdown on the left.
    GameObject& left = AddBox(view, "Summary", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {440, 0}});
    Text& heading =
        Cell(left, "Title", At(Align::Top, {0, -10}, {420, 44}), Term(title), 28, Theme::Gold, Align::Center);
    // With Title set, UpdateData overwrites the heading with the month and year. Without it the
    // field stays empty and the translated term remains, as for the day.
    if (monthTitle)
        view.Title = heading;
    auto& timer = ui::Add<TimerTranslated>(left, "Timer", At(Align::Top, {0, -56}, {420, 36}));
    timer.lblTimer = Cell(timer, "Label", Fill(), "", 24, Theme::Text, Align::Center);
    timer.TranslatePattern = true;
    timer.TextFromat = "MainMenu/Top20/Timer";
    view.Timer = timer;
    // With everything shown the row needs 3 * 110 for tiles, 2 * 4 for separators and 4 * 10 for
    // gaps, 378 of the 420 available.
    auto& prizes = AddRow(left, "Rewards", At(Align::Top, {0, -100}, {420, 110}), 10);
    for (int i = 0; i < 3; ++i) {
        view.Rewards[i] = AddReward(prizes, i);
        if (i < 2) {
            Image& separator = AddImage(prizes, "Separator " + std::to_string(i + 1), Sized(4, 80),
                                        WidgetSprites::Track, Theme::MutedText);
            separator.GetGameObject().SetActive(false);
            view.RewardSeparators[i] = separator.GetGameObject();
        }
    }
    // Starts 226 down and is 252 high, so it ends at 478. The views' area is 700 - 30 - 166 = 504
    // high, so the three cells fit.
    auto& places = AddColumn(left, "Places", At(Align::Top, {0, -226}, {430, 3 * 84}), 0);
    for (int i = 0; i < 3; ++i) {
        auto& cell = ui::Add<TopTempCellView>(places, "Place " + std::to_string(i + 1), Sized(430, 84));
        FurnishTempCell(cell, 84, Theme::Secondary.WithAlpha(0.6f));
        cell.GetGameObject().SetActive(false);
        // The order of Items is the order of places. UpdateData hands the scroller the entries
        // from index 3 on, so the number of cells made here has to stay 3.
        view.Items.push_back(cell);
    }

    // The rest in a list on the right, with the own row below it.
    GameObject& right = AddBox(view, "Board", Fill(Insets{450, 0, 0, 0}));
    GameObject& rect = AddBox(right, "View Rect", Fill());
    view.ViewRect = rect.GetRectTransform();
    auto& scroller = ui::Add<TopTempScroller>(view, "Scroller");
    VirtualList& list = AddViewList(rect);
    scroller.Scroller = list;
    TopTempCellView& cellTemplate = AddCellTemplate<TopTempCellView>(list);
    FurnishTempCell(cellTemplate, 72, Theme::Raised);
    scroller.CellTemplate = cellTemplate;
    // Has to equal the height given to FurnishTempCell above, from which the avatar size is worked
    // out.
    scroller.CellViewSize = 72;
    view.TopTempScroller = scroller;
    // OwnRowHeight is the same 64 that TopTempView::WithOwnRow takes from the list. If one changes
    // alone, the row covers the list or leaves a gap.
    auto& own = ui::Add<TopTempCellView>(right, "Main Item", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, OwnRowHeight}});
    FurnishTempCell(own, OwnRowHeight, Theme::Primary.WithAlpha(0.5f));
    own.GetGameObject().SetActive(false);
    view.MainItem = own;
    return view;
}

// Shows one of the three views, so that it draws.
class TopsTabs : public Component {
public:
    // Views and Buttons are parallel: the same index means the same tab in both. Select uses its
    // index unchecked for Views, so it has to be 0, 1 or 2.
    std::array<Ref<GameObject>, 3> Views;
    std::array<Ref<Button>, 3> Buttons;

    // The chosen view becomes active again, so that it draws the last answer.
    void Select(int index) {
        // Every view goes off first, even the chosen one, because only a change from inactive to
        // active runs its OnEnable again. The chosen button is locked, the others are released.
        for (int i = 0; i < 3; ++i) {
            if (Views[i])
                Views[i]->SetActive(false);
            if (Buttons[i])
                Buttons[i]->SetInteractable(i != index);
        }
        if (Views[index])
            Views[index]->SetActive(true);
    }
};

} // namespace

Popup& Add(PopupController& controller) {
    // The popup type and the entry in the controller's list tie this popup to the controller.
    // OnShow then runs Top20Popup::Show, while the tree itself is built just once, here.
    auto& popup = AddBox(controller, "Tops").AddComponent<Popup>(PopupType::Tops);
    controller.popups.push_back(popup);
    auto& tops = popup.GetGameObject().AddComponent<Top20Popup>();
    popup.OnShow.Wire(&tops, &Top20Popup::Show);
    GameObject& content = AddBox(popup, "Content");
    popup.Container = content.GetRectTransform();
    Image& card = AddPanel(content, "Card", At({}, CardSize));
    AddLabel(card, "Title", At(Align::Top, {0, -32}, {600, 56}), Term("MainMenu/Top20/Title"), TitleStyle());
    AddIconButton(card, "Close", At(Align::TopRight, {-20, -20}, {56, 56}), WidgetSprites::Close, Theme::Text)
        .Clicked.Wire(&popup, &Popup::Hide);

    auto& tabs = card.GetGameObject().AddComponent<TopsTabs>();
    auto& row = AddRow(card, "Tabs", At(Align::Top, {0, -100}, {900, 60}), 20);
    Button& all = AddButton(row, "All Time", Sized(280, 56), Term("MainMenu/Top20/AllTime"), Theme::Secondary);
    Button& month = AddButton(row, "Month", Sized(280, 56), {}, Theme::Secondary);
    // Until the month's name replaces it, which then stays: it is no term.
    month.GetGameObject().Find("Label")->GetComponent<Text>()->SetText(Translate("MainMenu/Top20/Month"));
    Button& day = AddButton(row, "Day", Sized(280, 56), Term("MainMenu/Top20/Day"), Theme::Secondary);
    // All time, month, day: the order has to match tabs.Views below, since Select takes one index
    // for both.
    tabs.Buttons = {Ref<Button>(&all), Ref<Button>(&month), Ref<Button>(&day)};
    // Select makes the chosen tab's button not interactable, and this ties the chosen look to that
    // state.
    for (Button* tab : {&all, &month, &day})
        MarkChosenWhenLocked(*tab, Theme::Secondary);

    GameObject& area = AddBox(card, "Views", Fill(Insets{30, 30, 30, 166})); // Clear of the tabs.
    tops.Top20View = AddTop20View(area);
    tops.TopMonthlyView = AddTempView(area, "Month", "MainMenu/Top20/Month", true);
    tops.TopDailyView = AddTempView(area, "Day", "MainMenu/Top20/Day", false);
    // The month view writes the month's name straight into the tab button's label. The day view
    // gets no TabTitle, so its button keeps the translated term.
    tops.TopMonthlyView->TabTitle = month.GetGameObject().Find("Label")->GetComponent<Text>();
    tabs.Views = {Ref<GameObject>(&tops.Top20View->GetGameObject()),
                  Ref<GameObject>(&tops.TopMonthlyView->GetGameObject()),
                  Ref<GameObject>(&tops.TopDailyView->GetGameObject())};
    // The index is captured by value, since the loop variable is gone by the time of a click.
    for (int i = 0; i < 3; ++i)
        tabs.Buttons[i]->Clicked.Wire(&tabs, [i](TopsTabs& self) { self.Select(i); });
    // Runs after Views and Buttons are filled, as Select skips empty references and would
    // otherwise leave all views active. All time is the tab first shown.
    tabs.Select(0);
    // Hidden last, when everything is wired. The chosen view keeps its own active flag beneath the
    // hidden content.
    content.SetActive(false);
    return popup;
}

} // namespace qv::TopsPopup
