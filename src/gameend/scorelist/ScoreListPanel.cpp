/*
 * Builds the whole score list panel in code and connects its parts. Build makes the root with its
 * control and animations, then the dimming, the input lock and the sliding containers, and puts
 * the three style views into one panel. Each style is assembled in the same order: header, fourth
 * line toggle, rows, then a row template with three cells, and the finished view is handed to the
 * control. The starting positions repeat numbers that the toggles and the animations also hold, so
 * a change to a layout value has to be made in both places.
 */
#include "gameend/scorelist/ScoreListPanel.h"

#include "core/art/GameArt.h"
#include "gameend/scorelist/ScoreListAddTopLines.h"
#include "gameend/scorelist/ScoreListScrollerAlt.h"
#include "gameend/scorelist/ScoreListScrollerSimple.h"
#include "gameend/scorelist/ScoreListScrollerStandard.h"
#include "gameend/scorelist/ScoreTerms.h"
#include "platform/Engine.h"
#include "platform/scene/Templates.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Color Paper = Color::FromRgb(0xf6f1e4);
constexpr Color Ink = Color::FromRgb(0x23304a);
constexpr Color Muted = Color::FromRgb(0x6d7a90);
constexpr Color Rule = Color::FromRgb(0xb9b09a);
constexpr Color LastLine = Color::FromRgb(0xf2dc9b);
constexpr Color Blue = Color::FromRgb(0x1f4799);
constexpr Color RedInk = Color::FromRgb(0xc42100);
constexpr float HeaderColumnWidth = 300;

// Column c of three, across its parent.
constexpr Place Column(int c) {
    // Column 1, for example, is anchored from 1/3 to 2/3 of the parent's width and over its full
    // height; the zero offset and size keep it flush with those anchors.
    return {{c / 3.0f, 0}, {(c + 1) / 3.0f, 1}, Align::Center, {}, {}};
}

// On column c of the panel, its top edge `y` below the panel's top.
constexpr Place HeaderPlace(int c, float y, Vector2 size) {
    // Columns 0, 1 and 2 are centred at x -300, 0 and 300. Unlike Column, this does not follow the
    // parent's width.
    return At(Align::Top, {(c - 1) * HeaderColumnWidth, y}, size);
}

Text& AddNumber(Parent parent, std::string name, const Place& place, float size, Color ink,
                Vector2 alignment = Align::Center) {
    return AddLabel(parent, std::move(name), place, {},
                    {.Size = size, .Ink = ink, .Alignment = alignment, .Font = Theme::BoldFont});
}

// A small picture and a number beside it.
Text& AddCounter(Parent parent, std::string name, float x, std::string_view sprite) {
    GameObject& box = AddBox(parent, name, At({x, 0}, {70, 32}));
    AddImage(box, "Icon", At(Align::Left, {14, 0}, {28, 28}), sprite, Color::White());
    return AddNumber(box, "Value", At(Align::Left, {50, 0}, {40, 32}), 24, Ink, Align::Left);
}

void AddRule(Parent parent, std::string name, const Place& place) {
    AddImage(parent, std::move(name), place, WidgetSprites::Fill, Rule);
}

Ref<RectTransform> AddHeaderRule(Parent parent, std::string name, float y) {
    Image& rule =
        AddImage(parent, std::move(name), {{0, 1}, {1, 1}, Align::Center, {0, y}, {-40, 2}}, WidgetSprites::Fill, Rule);
    return rule.GetRectTransform();
}

// Fills the view's name, counter and total references for the three columns, and returns the
// fourth line's cells for the toggle. The cells have to start inactive, because a toggle begins in
// its three line state and shows them only after a move to four lines.
std::array<GameObject*, 3> AddHeader(ScoreListStyleView& view, float fourthLineY) {
    std::array<GameObject*, 3> cells{};
    for (int c = 0; c < 3; ++c) {
        Text& name = AddLabel(view, "Name " + std::to_string(c + 1), HeaderPlace(c, -30, {280, 40}), {},
                              {.Size = 28, .Ink = Ink, .Font = Theme::BoldFont, .Shrink = true});
        name.RichText = false; // Names are the players' own.
        view.Usernames[c] = name;

        GameObject& counters = AddBox(view, "Counters " + std::to_string(c + 1), HeaderPlace(c, -78, {280, 32}));
        view.Bolts[c] = AddCounter(counters, "Bolts", -70, "bolt");
        view.Surrs[c] = AddCounter(counters, "Surrenders", 10, "surrender bolt");

        GameObject& total = AddBox(view, "Total " + std::to_string(c + 1), HeaderPlace(c, -140, {280, 60}));
        // The number and the barrel picture take the same place in the total, so the picture
        // starts switched off. The number has a box of its own, which lets it be hidden without
        // touching the picture.
        view.TotalsNormal[c] = AddBox(total, "Normal");
        view.Totals[c] = AddNumber(*view.TotalsNormal[c], "Value", Fill(), 44, Blue);
        GameObject& barrel = AddBox(total, "Barrel");
        AddImage(barrel, "Picture", Sized(56, 56), "barrel", Color::White());
        barrel.SetActive(false);
        view.TotalsBarrel[c] = barrel;

        GameObject& cell = AddBox(view, "Fourth Line " + std::to_string(c + 1), HeaderPlace(c, fourthLineY, {280, 34}));
        view.Barrels[c] = AddCounter(cell, "Barrels", -70, "barrel");
        view.BarrelFails[c] = AddCounter(cell, "Barrel Falls", 10, "barrel fall");
        cell.SetActive(false);
        cells[c] = &cell;
    }
    return cells;
}

// The rows' area, stretched between the header and the bottom inset, with the list and its shadow.
template <class Scroller>
Scroller& AddRows(ScoreListStyleView& view, float y, float height) {
    // The anchors are stretched, so height is a difference from the parent's height and y shifts
    // the centre. Both must equal the ThreeLines values in the toggle's Moves. With -48 and -296
    // the rows run from 196 below the top to 100 above the bottom.
    GameObject& mid =
        AddBox(view, "Mid Container", {Align::BottomLeft, Align::TopRight, Align::Center, {0, y}, {0, height}});
    VirtualList& list = AddList(mid, "List", Fill(Insets{20, 0, 20, 0}));
    // The scroller sits on the list's own object, directly under the mid container. The style
    // builders depend on this when they take the parent of the scroller's list as the toggle's
    // MidContainer.
    auto& scroller = list.GetGameObject().AddComponent<Scroller>();
    scroller.Scroller = list;
    view.Scroller = scroller;
    // Scrolling is reported to the view, which also holds the bottom shadow's highlight set below.
    list.Scrolled.Wire(&view, &ScoreListStyleView::OnChangeScrollValue);

    Image& shadow =
        AddImage(mid, "Bottom Shadow", Strip(Align::Bottom, 28, 0, 20), WidgetSprites::Shadow, Ink.WithAlpha(0));
    auto& highlight = shadow.GetGameObject().AddComponent<ImageHighlight>();
    highlight.Image = shadow;
    highlight.IsActive = true; // Until the list is scrolled to its end.
    view.BotShadow = highlight;
    return scroller;
}

void AddVerticalRules(Parent row) {
    // Two lines part three columns, at 1/3 and 2/3 of the width. The height of -8 leaves 4 units
    // free above and below each line.
    for (int c = 1; c < 3; ++c)
        AddRule(row, "Rule " + std::to_string(c), {{c / 3.0f, 0}, {c / 3.0f, 1}, Align::Center, {}, {2, -8}});
}

template <class View>
void AddToggleButton(View& view, ScoreListTopLinesToggle& toggle) {
    Button& button =
        AddIconButton(view, "More Lines", At(Align::TopLeft, {30, -30}, {40, 40}), WidgetSprites::Plus, Muted);
    // One button serves both directions, since Switch goes to whichever state is not the current
    // one.
    button.Clicked.Wire(&toggle, &ScoreListTopLinesToggle::Switch);
}

template <class View>
View& AddView(Parent parent, std::string name) {
    auto& view = Add<View>(parent, std::move(name));
    // The view's own object is its container, and this is what ScoreListControl::Reload turns on
    // for the chosen style and off for the others. The toggle is added to the same object, so it
    // goes on and off with its style.
    view.Container = view.GetGameObject();
    return view;
}

void BuildSimple(Parent parent, ScoreListControl& control) {
    auto& view = AddView<ScoreListSimple>(parent, "Simple");
    // The fourth line is 34 high and starts at 199, so it ends at 233. That fits between the
    // rule's three line place at 198 and its four line place at 233.9.
    const auto cells = AddHeader(view, -199);
    auto& toggle = view.GetGameObject().AddComponent<ScoreListAddTopLines>();
    // The same -198 as the ThreeLines value in Moves; with another number here, the rule would not
    // return to its first place after a trip to four lines and back.
    toggle.TopHLine = AddHeaderRule(view, "Top Rule", -198);
    auto& scroller = AddRows<ScoreListScrollerSimple>(view, -48, -296);
    // The toggle has to move the area around the list, not the list itself, so that the bottom
    // shadow goes along with the rows.
    toggle.MidContainer = scroller.Scroller->GetGameObject().Parent()->GetRectTransform();
    toggle.Cell1 = cells[0], toggle.Cell2 = cells[1], toggle.Cell3 = cells[2];
    AddToggleButton(view, toggle);

    auto& row = AddCellTemplate<ScoreRowSimple>(*scroller.Scroller);
    scroller.CellViewTemplate = row;
    for (int c = 0; c < 3; ++c) {
        auto& cell = Add<ScoreCellSimple>(row, "Cell " + std::to_string(c + 1), Column(c));
        cell.ResultValue = AddNumber(cell, "Result", Fill(), 32, Blue);
        cell.BlueColor = Blue;
        cell.RedColor = RedInk;
        // Cells are stored from left to right, in the same 0 to 2 numbering that
        // ScoreColumns::IndexOf returns.
        row.Cells[c] = cell;
    }
    AddVerticalRules(row);
    control.ScoreListSimple = view;
}

std::vector<SpritePtr> StandardPictures() {
    // The six sprites fill consecutive slots from BarrelPicture on, and the remaining slots stay
    // null. The order of the names must follow the picture numbers of ScoreCellStandard, and
    // BarrelPicture can be at most 6, or the last sprite would fall outside the 12 slots.
    std::vector<SpritePtr> pictures(12);
    const char* names[] = {"barrel", "barrel fall", "surrender bolt", "third surrender bolt", "bolt", "third bolt"};
    for (int i = 0; i < 6; ++i)
        pictures[ScoreCellStandard::BarrelPicture + i] = GetSprite(names[i]);
    return pictures;
}

void BuildStandard(Parent parent, ScoreListControl& control) {
    auto& view = AddView<ScoreListStandard>(parent, "Standard");
    const auto cells = AddHeader(view, -199);
    auto& toggle = view.GetGameObject().AddComponent<ScoreListAddTopLinesStandard>();
    toggle.TopHLine = AddHeaderRule(view, "Top Rule", -198);
    // The offset is half the height difference, so the rows reach the very bottom: -98 + 98 = 0,
    // with the top edge at -98 - 98 = -196.
    auto& scroller = AddRows<ScoreListScrollerStandard>(view, -98, -196);
    toggle.MidContainer = scroller.Scroller->GetGameObject().Parent()->GetRectTransform();
    toggle.Cell1 = cells[0], toggle.Cell2 = cells[1], toggle.Cell3 = cells[2];
    AddToggleButton(view, toggle);

    auto& row = AddCellTemplate<ScoreRowStandard>(*scroller.Scroller);
    scroller.CellViewTemplate = row;
    row.LastLineBG =
        AddImage(row, "Last Line", Fill(Insets{0, 2, 0, 2}), WidgetSprites::Field, LastLine).GetGameObject();
    // Both lines go into one box, so that VLine can refer to them as a single object.
    GameObject& rules = AddBox(row, "Rules");
    AddVerticalRules(rules);
    row.VLine = rules;
    const std::vector<SpritePtr> pictures = StandardPictures();
    for (int c = 0; c < 3; ++c) {
        auto& cell = Add<ScoreCellStandard>(row, "Cell " + std::to_string(c + 1), Column(c));
        // Two labels lie over each other, a regular one and a bold one for the last line. They
        // share size, insets and pictures, so that a value sits in the same place in either.
        Text& regular = AddLabel(cell, "Regular", Fill(Insets{8, 0, 8, 0}), {}, {.Size = 36, .Ink = Ink});
        Text& last =
            AddLabel(cell, "Last", Fill(Insets{8, 0, 8, 0}), {}, {.Size = 36, .Ink = Ink, .Font = Theme::BoldFont});
        regular.Wrap = last.Wrap = false;
        // Both labels need the table, since the text of either may refer to a picture by its
        // number.
        regular.Pictures = last.Pictures = pictures;
        cell.ResultValueRegular = regular;
        cell.ResultValueLast = last;
        cell.GoldIcon =
            AddImage(cell, "Gold", At(Align::Left, {14, 14}, {18, 18}), WidgetSprites::Circle, Color::FromRgb(0xe8b63c))
                .GetGameObject();
        row.Cells[c] = cell;
    }
    control.ScoreListStandard = view;
}

// The cell has four alternative contents laid over each other: normal, auto fall, golden fail and
// barrel fail. Each has a box of its own, so that one switch shows or hides it whole.
void BuildAltCell(ScoreCellAlt& cell) {
    GameObject& normal = AddBox(cell, "Normal");
    cell.NormalContent = normal;
    cell.BiddedValue = AddNumber(normal, "Bid", At(Align::Left, {10, 0}, {90, 40}), 24, Muted);
    cell.RusultValue = AddNumber(normal, "Result", At(Align::Right, {-10, 0}, {110, 40}), 30, Blue);
    cell.GoldIcon =
        AddImage(normal, "Gold", At(Align::Left, {14, 14}, {18, 18}), WidgetSprites::Circle, Color::FromRgb(0xe8b63c))
            .GetGameObject();
    cell.BoltIcon = AddImage(normal, "Bolt", At({0, 6}, {34, 34}), "bolt", Color::White()).GetGameObject();
    cell.SurrIcon =
        AddImage(normal, "Surrender", At({0, 6}, {34, 34}), "surrender bolt", Color::White()).GetGameObject();
    Image& barrel = AddImage(normal, "Barrel", At({0, 6}, {34, 34}), "barrel", Color::White());
    cell.BarrelIcon = barrel.GetGameObject();
    cell.BarrelImage = barrel;
    // One image serves for both barrel pictures, so the cell is given the two sprites to choose
    // from.
    cell.GoldBarrel = GetSprite("barrel");
    cell.RedBarrel = GetSprite("barrel fall");
    GameObject& dots = AddBox(normal, "Dots Holder", At(Align::Bottom, {}, {40, 12}));
    GameObject& row = AddRow(dots, "Dots", Fill(), 4).GetGameObject();
    dots.SetActive(false);
    // The cell refers to the outer holder, not to the inner row, so the three dots show and hide
    // together. The holder starts hidden, while the dots in it stay active.
    cell.DotsContainer = dots.GetRectTransform();
    for (int i = 0; i < 3; ++i)
        cell.Dots.push_back(
            AddImage(row, "Dot " + std::to_string(i + 1), Sized(9, 9), WidgetSprites::Circle, i == 2 ? RedInk : Ink)
                .GetGameObject());

    GameObject& fall = AddBox(cell, "Auto Fall");
    cell.AutoFallContent = fall;
    cell.AutoFallValue = AddNumber(fall, "Value", Fill(), 30, RedInk);
    GameObject& golden = AddBox(cell, "Golden Fail");
    cell.GoldenFailContent = golden;
    AddLabel(golden, "Text", Fill(Insets{6, 0, 6, 0}), Term(ScoreTerms::GoldenRoundFailed),
             {.Size = 22, .Ink = RedInk, .Shrink = true});
    GameObject& barrelFall = AddBox(cell, "Barrel Fail");
    cell.BarrelFailContent = barrelFall;
    auto& falls = AddRow(barrelFall, "Falls", Sized(120, 40), 4);
    for (int i = 0; i < 3; ++i)
        AddImage(falls, "Fall " + std::to_string(i + 1), Sized(34, 34), "barrel fall", Color::White());
    // Comes last, when the contents, icons and dots that make up the cell have all been assigned.
    cell.SetDefaultState();
}

void BuildAlt(Parent parent, ScoreListControl& control) {
    auto& view = AddView<ScoreListAlt>(parent, "Alt");
    // The fourth line runs from 210 to 244 here, between the upper rule's two places at 208 and
    // 248.
    const auto cells = AddHeader(view, -210);
    auto& toggle = view.GetGameObject().AddComponent<ScoreListAddTopLinesAlt>();
    toggle.TopH1Line = AddHeaderRule(view, "Top Rule 1", -208);
    toggle.TopH2Line = AddHeaderRule(view, "Top Rule 2", -238);
    // The strip is 30 high around -223, so it spans 208 to 238 and exactly fills the space between
    // the two rules.
    GameObject& headings = AddBox(view, "Bid Headings", {{0, 1}, {1, 1}, Align::Center, {0, -223}, {0, 30}});
    for (int c = 0; c < 3; ++c) {
        GameObject& bid = AddBox(headings, "Bids " + std::to_string(c + 1), Column(c));
        // The insets and widths of both headings repeat those of the bid and result numbers in
        // BuildAltCell; change them together, or the headings no longer match the numbers below.
        AddLabel(bid, "Bid", At(Align::Left, {10, 0}, {90, 28}), Term("GamePlay/ScoreList/Bid"),
                 {.Size = 18, .Ink = Muted, .Shrink = true});
        AddLabel(bid, "Result", At(Align::Right, {-10, 0}, {110, 28}), Term("GamePlay/ScoreList/Result"),
                 {.Size = 18, .Ink = Muted, .Shrink = true});
        // The toggle moves the single headings and not their strip. Column places them at y 0,
        // which is the ThreeLines value that Moves gives for a bid.
        toggle.Bids.push_back(bid.GetRectTransform());
    }
    // The rows begin at -69 - 169 = -238, right at the lower rule, and end 100 above the bottom.
    auto& scroller = AddRows<ScoreListScrollerAlt>(view, -69, -338);
    toggle.MidContainer = scroller.Scroller->GetGameObject().Parent()->GetRectTransform();
    toggle.Cell1 = cells[0], toggle.Cell2 = cells[1], toggle.Cell3 = cells[2];
    AddToggleButton(view, toggle);

    auto& row = AddCellTemplate<ScoreRowAlt>(*scroller.Scroller);
    scroller.CellViewTemplate = row;
    AddVerticalRules(row);
    for (int c = 0; c < 3; ++c) {
        auto& cell = Add<ScoreCellAlt>(row, "Cell " + std::to_string(c + 1), Column(c));
        BuildAltCell(cell);
        row.Cells[c] = cell;
    }
    control.ScoreListAlt = view;
}

} // namespace

ScoreListControl& ScoreListPanel::Build(Parent parent) {
    GameObject& root = AddBox(parent, "Score List");
    auto& control = root.AddComponent<ScoreListControl>();
    auto& animations = root.AddComponent<ScoreListAnimations>();
    control.Animations = animations;

    // Starts clear and inactive; Show turns it on and fades it in.
    Image& blackout = AddImage(root, "Blackout", Fill(), "dimming", {1, 1, 1, 0});
    blackout.PreserveAspect = false;
    blackout.GetGameObject().SetActive(false);
    animations.Blackout = blackout;
    // Fully transparent, but as a raycast target over the whole root it catches the input meant
    // for what lies behind. The animations switch it on while the list is open.
    Image& lock = AddImage(root, "Game Lock", Fill(), {}, {1, 1, 1, 0});
    lock.RaycastTarget = true;
    lock.GetGameObject().SetActive(false);
    animations.GameLock = lock.GetGameObject();

    // The panel starts below the screen, where Hide and HideImmediately also leave it; y 0 is its
    // open place.
    GameObject& container = AddBox(
        root, "Container", {Align::BottomLeft, Align::TopRight, Align::Center, {0, ScoreListAnimations::HiddenY}, {}});
    animations.Container = container.GetRectTransform();
    // The outer container does the sliding, while the podium form makes only this inner one
    // shorter. The back button is therefore added to the outer container, in the strip that the
    // inner one leaves free.
    GameObject& inner = AddBox(container, "Container 2");
    animations.Container2 = inner.GetRectTransform();
    GameObject& podiumBackground = AddBackdrop(inner, "Podium Background", Theme::Panel).GetGameObject();
    podiumBackground.SetActive(false);
    animations.BackgroundForPodium = podiumBackground;

    Image& panel = AddPanel(inner, "Panel", At({}, Size), Paper);
    // The three styles share one panel and are all built up front. None is switched off here: the
    // first Reload with a valid stored style leaves just that one on.
    BuildSimple(panel, control);
    BuildStandard(panel, control);
    BuildAlt(panel, control);

    Button& close =
        AddIconButton(panel, "Close", At(Align::TopRight, {-30, -30}, {40, 40}), WidgetSprites::Close, Muted);
    // The plain way out. ShowForPodium hides this button, so in that form the list is left through
    // the back button and HideForPodium.
    close.Clicked.Wire(&control, &ScoreListControl::Hide);
    animations.ButtonClose = close.GetGameObject();
    animations.ShowScoreLabel = AddLabel(panel, "Score Caption", At(Align::Bottom, {0, 50}, {400, 40}),
                                         Term("GamePlay/ScoreList/Title"), {.Ink = Ink, .Shrink = true})
                                    .GetGameObject();
    animations.ShowResultsLabel = AddLabel(panel, "Results Caption", At(Align::Bottom, {0, 50}, {400, 40}),
                                           Term("GamePlay/ScoreList/Results"), {.Ink = Ink, .Shrink = true})
                                      .GetGameObject();
    // The captions share one place, so at most one may show. ShowForPodium shows the score caption
    // during the slide and changes to the results caption at its end.
    animations.ShowScoreLabel->SetActive(false);
    animations.ShowResultsLabel->SetActive(false);

    // The -42 is the place where ShowForPodium brings the button to rest.
    Button& back = AddButton(container, "Back To Podium", At(Align::Top, {0, -42}, {320, 64}),
                             Term("GamePlay/ScoreList/BackToPodium"));
    back.Clicked.Wire(&control, &ScoreListControl::HideForPodium);
    back.GetGameObject().SetActive(false);
    animations.BackToPodiumButton = back.GetGameObject().GetRectTransform();
    return control;
}

void ScoreListPanel::Register() {
    // The lambda captures nothing, so it can be called at any later time and makes a new panel
    // under the given parent on each call. It returns the root object, which carries the control
    // and the animations as components.
    Service<Templates>().Register(TemplateName,
                                  [](GameObject& parent) -> GameObject& { return Build(parent).GetGameObject(); });
}

} // namespace qv
