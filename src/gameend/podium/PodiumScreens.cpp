/*
 * Builds the widget trees of the podium and of the four screens before it, and stores the widgets
 * in the fields of the components that later fill and move them. `BuildForTable` calls
 * `BuildEndScreens`, which builds the podium first because the other screens keep a reference to
 * it. Siblings are created from back to front, so the order of the calls decides what covers what.
 * Many blocks are built hidden and wait for the podium's own code or an animation to show them.
 */
#include "gameend/podium/PodiumScreens.h"

#include "core/art/GameArt.h"
#include "core/images/AvatarPicture.h"
#include "gameend/podium/PodiumPortraits.h"
#include "gameend/views/PromoSeriesViewBuilder.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/sprites/WidgetSprites.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "table/Quorvane.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Color Stone = Color::FromRgb(0x2f4a69);
constexpr Color StoneTop = Color::FromRgb(0x41699a);
constexpr Color Band = Color::FromRgb(0x0a1422);
constexpr Color BackBar = Color::FromRgb(0x9db0c7);
constexpr Color BlurBand = Color::FromRgb(0x1f334a);
// Column centres are 280 apart, which leaves a gap of 30 between columns of this width.
constexpr float ColumnWidth = 250;
constexpr float InfoHeight = 170;
// The columns' lower edge, measured from the middle of the screen: a column 400 high is centred at
// -150 + 200 = 50.
constexpr float PodiumBottom = -150;
// The full length of the rating bar; the fills are sized relative to it in `BuildProgress`.
constexpr float ProgressWidth = 332;
// Place 1 stands in the middle, 2 on the left, 3 on the right.
constexpr float ColumnX[3] = {0, -280, 280};

Text& AddName(Parent parent, std::string name, const Place& place, float size = Theme::TextSize) {
    Text& label = AddLabel(parent, std::move(name), place, {}, {.Size = size, .Font = Theme::BoldFont, .Shrink = true});
    label.RichText = false; // A player's own name.
    return label;
}

Text& AddValue(Parent parent, std::string name, const Place& place, float size = Theme::TextSize) {
    return AddLabel(parent, std::move(name), place, {}, {.Size = size, .Font = Theme::BoldFont, .Shrink = true});
}

// Returns the object it hides, so that a block can be created, hidden and stored in one
// expression.
GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

// The same for a component, by way of its game object; a `GameObject` argument still picks the
// plain overload above, which C++ prefers to an equally good template.
template <class T>
T& Hidden(T& component) {
    component.GetGameObject().SetActive(false);
    return component;
}

// Builds the column of place `c + 1`. `c` must be 0, 1 or 2, since it indexes `ColumnX` and the
// per-place arrays of both the podium and the portraits.
void BuildColumn(PodiumTotal& podium, PodiumTotalAnimations& motion, PodiumPortraits& portraits, GameObject& pedestals,
                 int c) {
    const std::string n = std::to_string(c + 1);
    GameObject& column = AddBox(pedestals, "Place " + n, At({ColumnX[c], PodiumBottom + 200}, {ColumnWidth, 400}));
    // Anchored to the column's whole lower edge with its pivot at the bottom, so a change of
    // height makes it grow upwards. It starts 10 units high.
    GameObject& pedestal = AddBox(column, "Pedestal", {{0, 0}, {1, 0}, Align::Bottom, {}, {0, 10}});
    AddImage(pedestal, "Stone", Fill(), WidgetSprites::Panel, Stone);
    AddImage(pedestal, "Top", Strip(Align::Top, 8), WidgetSprites::Field, StoneTop);
    // The player's face, the place and the final total in a row along the top, within the lowest pedestal's 48 units.
    portraits.Avatars[c] =
        AvatarPicture::AddInDisc(pedestal, "Avatar", At(Align::TopLeft, {12, -5}, {40, 40}), 2, Theme::Sunken);
    AddLabel(pedestal, "Number", At(Align::TopLeft, {58, -2}, {50, 44}), n,
             {.Size = 38, .Ink = c == 0 ? Theme::Gold : Theme::MutedText, .Font = Theme::BoldFont});
    // The row fits the 250 units of the column: the face takes 12 to 52, the number 58 to 108 and
    // the score 112 to 240.
    portraits.Scores[c] = AddLabel(pedestal, "Score", At(Align::TopLeft, {112, -6}, {128, 36}), {},
                                   {.Size = 22, .Ink = Theme::MutedText, .Alignment = Align::Left, .Shrink = true});
    (c == 0 ? motion.Place1Rect : c == 1 ? motion.Place2Rect : motion.Place3Rect) = pedestal.GetRectTransform();

    // What stands on the pedestal, from its top edge up.
    GameObject& info = AddBox(pedestal, "Info", {Align::Top, Align::Top, Align::Bottom, {}, {ColumnWidth, InfoHeight}});
    // `Info` is tied to the pedestal's top edge and rises with it. Within its height of 170 the
    // names are centred 84.3 below the top, which is 85.7 above the pedestal.
    GameObject& names = AddBox(info, "Names", {Align::Top, Align::Top, Align::Center, {0, -84.3f}, {ColumnWidth, 40}});
    podium.NamesContainers[c] = names.GetRectTransform();
    auto& row = AddRow(names, "Row", Fill(), 16);
    // Kept apart from the container so that the row can be handled without touching the deflation
    // arrow, which is the container's other child.
    podium.PlaceGroups[c] = row;
    Text& name = AddName(row, "Name", Sized(150, 36));
    podium.Usernames[c] = name;
    podium.PointsChanges[c] = AddValue(row, "Points", Sized(90, 36), 26);
    // The chips value and its icon start hidden, so the row shows the name and the points until
    // they are switched on.
    podium.ChipsChanges[c] = Hidden(AddValue(row, "Chips", Sized(80, 36), 26));
    podium.ChipsIcons[c] = Hidden(AddImage(row, "Chips Icon", Sized(28, 28), "chips", Color::White())).GetGameObject();
    // Centred 135 units right of the column's middle, 10 past its edge at 125, so that it sits
    // beside the names.
    Button& ads = AddButton(info, "Ads Bonus", At(Align::Top, {ColumnWidth / 2 + 10, -84.3f}, {64, 40}),
                            Term("GamePlay/Podium/AdsBonus"), Theme::Secondary);
    // The buttons of all three columns call the same method, which is not told which column was
    // pressed.
    ads.Clicked.Wire(&podium, &PodiumTotal::ShowAdsBonus);
    podium.AdsBonusButtons[c] = Hidden(ads.GetGameObject());

    GameObject& boosters = Hidden(AddBox(info, "Boosters", At(Align::Top, {0, -16}, {80, 28})));
    podium.BoostersContainers[c] = boosters.GetRectTransform();
    auto& icons = AddRow(boosters, "Icons", Fill(), 2);
    // The boosters of all columns lie in one flat array, three to a place: place 2 has `c` = 1 and
    // uses slots 3, 4 and 5.
    for (int i = 0; i < 3; ++i)
        podium.Boosters[c * 3 + i] =
            AddImage(icons, "Booster " + std::to_string(i + 1), Sized(18, 18), "booster_none", Color::White());

    // The series, jump and deflation blocks overlap in height: the first two are offset by 18
    // units and are 40 and 44 high. They start hidden, and showing two at once would draw one over
    // the other.
    GameObject& promo = Hidden(AddBox(info, "Promo", At(Align::Top, {0, -80}, {ColumnWidth, 40})));
    podium.PromoBlocks[c] = promo;
    podium.PromoViews[c] = BuildPromoSeriesView(promo, "Series", Fill(), false);

    GameObject& jump = Hidden(AddBox(info, "Jump", At(Align::Top, {0, -98}, {ColumnWidth, 44})));
    podium.JumpBlocks[c] = jump;
    // From left to right the icon takes 4 to 44, the arrow 46 to 68 and the text 74 to 246 of the
    // 250 units.
    podium.JumpLeagues[c] = AddImage(jump, "League", At(Align::Left, {4, 0}, {40, 40}));
    podium.JumpArrows[c] =
        AddImage(jump, "Arrow", At(Align::Left, {46, 0}, {22, 22}), WidgetSprites::Arrow, Theme::Text);
    // The arrow sprite points down; the block's arrow points up until it is turned.
    podium.JumpArrows[c]->GetRectTransform()->SetLocalScale({1, -1, 1});
    podium.JumpLeagueNames[c] = AddLabel(jump, "Text", At(Align::Left, {74, 0}, {172, 36}), {},
                                         {.Size = 20, .Alignment = Align::Left, .Shrink = true});

    GameObject& deflation = Hidden(AddBox(info, "Deflation", At(Align::Top, {0, -112}, {ColumnWidth, 32})));
    podium.DeflationBlocks[c] = deflation;
    podium.DeflationHints[c] =
        AddLabel(deflation, "Hint", At({14, 0}, {220, 30}), {}, {.Size = 18, .Ink = Theme::MutedText, .Shrink = true});
    // A child of the names and not of the deflation block, so showing or hiding that block leaves
    // the arrow alone; it has its own field for that.
    Image& arrow = AddImage(names, "Deflation Arrow", At(Align::Right, {16, 0}, {20, 20}), WidgetSprites::Arrow,
                            Color::FromRgb(0xfc6b6b));
    podium.DeflationArrows[c] = Hidden(arrow).GetGameObject();
}

// Builds the rating bar and the promotion series view at the same spot, 196 below the middle. The
// bar starts visible and the series hidden, so the one can take the other's place.
void BuildProgress(PodiumTotal& podium, PodiumTotalAnimations& motion, GameObject& root) {
    // The extra 220 units leave 110 on either side of the bar, for the league icon on the left and
    // the rating on the right.
    GameObject& progress = AddBox(root, "Progress", At({0, -196}, {ProgressWidth + 220, 56}));
    podium.ProgressContainer = progress;
    podium.PositionText = AddLabel(progress, "Position", At(Align::Top, {0, -4}, {ProgressWidth, 24}), {},
                                   {.Size = 20, .Ink = Theme::MutedText, .Shrink = true});
    podium.ProgressLeague = AddImage(progress, "League", At(Align::Left, {20, -8}, {44, 44}));
    GameObject& bar = AddBox(progress, "Bar", At({0, -14}, {ProgressWidth, 18}));
    AddImage(bar, "Track", Fill(), WidgetSprites::Track, Theme::Sunken);
    podium.ProgressRect = bar.GetRectTransform();
    // The fill is stretched over the bar with a size offset of 32 - 332 = -300, so it starts 32
    // units wide. Its pivot is on the left, so it lengthens to the right. It is added before the
    // old rating's fill and lies behind it, showing where it reaches further.
    Image& back =
        AddImage(bar, "New", {{0, 0}, {1, 1}, Align::Left, {}, {32 - ProgressWidth, 0}}, WidgetSprites::Track, BackBar);
    Image& front = AddImage(bar, "Old", {{0, 0}, {1, 1}, Align::Left, {}, {32 - ProgressWidth, 0}},
                            WidgetSprites::Track, Color::White());
    // The podium and its animations share these two rectangles, so a size set by one is the size
    // the other finds.
    podium.NewProgressRect = motion.ProgressNewRect = back.GetRectTransform();
    podium.OldProgressRect = motion.ProgressOldRect = front.GetRectTransform();
    podium.OldProgressImage = front;
    Text& counter = AddValue(progress, "Rating", At(Align::Right, {-6, -14}, {100, 28}), 20);
    // Shared in the same way, so that the animations can count on the text that the podium fills.
    podium.RatingText = motion.RatingText = counter;

    GameObject& series = Hidden(AddBox(root, "Promo Series", At({0, -196}, {420, 70})));
    podium.PromoSeriesContainer = series;
    podium.PromoSeriesView = BuildPromoSeriesView(series, "Series", Fill(), true);
}

void BuildLowerBlock(PodiumTotal& podium, GameObject& root) {
    GameObject& lower = AddBox(root, "Bot Info", At({0, -252}, {900, 44}));
    podium.BotInfoGroup = lower;
    GameObject& totals = AddBox(lower, "Rating Group", At({-120, 0}, {480, 40}));
    podium.RatingGroup = totals;
    podium.RatingTotalValue = AddLabel(totals, "Rating", At(Align::Left, {0, 0}, {250, 36}), {},
                                       {.Size = 22, .Alignment = Align::Left, .Shrink = true});
    podium.ChipsTotalValue = AddLabel(totals, "Chips", At(Align::Right, {0, 0}, {220, 36}), {},
                                      {.Size = 22, .Alignment = Align::Left, .Shrink = true});
    // Built 52 units wide, which is one 36-unit icon with 8 on either side.
    GameObject& icons = Hidden(AddBox(lower, "Achievements", At(Align::Right, {-20, 0}, {52, 36})));
    podium.AchievementsIconsContainer = icons.GetRectTransform();
    const SpriteAtlasPtr atlas = Service<SpriteLibrary>().GetAtlas(GameArt::Achievements);
    // Icons are 36 wide and start 30 apart, at 8, 38, 68, 98 and 128, so each overlaps the one
    // before it by 6.
    for (int i = 0; i < 5; ++i) {
        Image& image = AddImage(icons, "Icon " + std::to_string(i + 1), At(Align::Left, {8 + 30.0f * i, 0}, {36, 36}));
        auto& view = image.GetGameObject().AddComponent<AchivmentView>();
        // Each view needs the atlas as well as the image it draws into; the atlas is fetched once,
        // before the loop.
        view.AchivmentsAtlas = atlas;
        view.Achivment = image;
        podium.AchievementsIcons.push_back(view);
    }
    // Stands where the icons would and starts visible, so a player without achievements sees the
    // dash with no further step.
    podium.NoAchievementsIcon = AddLabel(lower, "No Achievements", At(Align::Right, {-20, 0}, {160, 36}), "—",
                                         {.Size = 22, .Ink = Theme::MutedText})
                                    .GetGameObject();
}

// The buttons that show stand in a row in the middle of the band.
void BuildBottomBand(PodiumTotal& podium, PodiumTotalAnimations& motion, GameObject& container) {
    Image& band = AddImage(container, "Bottom Black", Strip(Align::Bottom, 84), WidgetSprites::Fill, Band);
    motion.BottomBlack = band.GetRectTransform();
    // The group places the buttons that are active: three take 3 * 240 + 2 * 40 = 800 units, and
    // two take 520, centred again.
    auto& row = band.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.Spacing = 40;
    row.ChildAlignment = Align::Center;
    Button& back = AddButton(band, "Back", Sized(240, 60), Term("GamePlay/Podium/Menu"), Theme::Secondary);
    back.Clicked.Wire(&podium, &PodiumTotal::LeaveToMenu);
    // The animations get the back and new-game buttons, but not the score-list button, which
    // therefore shows whenever the band does.
    motion.ButtonBack = back.GetGameObject();
    Button& scores = AddButton(band, "Score List", Sized(240, 60), Term("GamePlay/Podium/ScoreList"), Theme::Secondary);
    scores.Clicked.Wire(&podium, &PodiumTotal::ShowScoreList);
    Button& more = AddButton(band, "New Game", Sized(240, 60), Term("GamePlay/Podium/NewGame"));
    more.Clicked.Wire(&podium, &PodiumTotal::NewGame);
    // Both components hold this button, so either of them can change whether it shows.
    motion.ButtonNewGame = podium.NewGameButton = more.GetGameObject();
}

// A full-screen dimming layer that starts both transparent and inactive. Once active it catches
// touches, even while still transparent, so nothing under it can be pressed during a fade.
Image& AddBlackout(Parent parent) {
    Image& blackout = AddImage(parent, "Blackout", Fill(), "dimming", {1, 1, 1, 0});
    // Lets the picture stretch to the screen's shape and leave no uncovered edges.
    blackout.PreserveAspect = false;
    blackout.RaycastTarget = true;
    return Hidden(blackout);
}

} // namespace

// Builds the podium and its parts. `scoreList` may be null: the podium is then built without a
// list, and no back control is wired.
PodiumTotal& PodiumScreens::BuildPodiumTotal(Parent parent, ScoreListControl* scoreList) {
    GameObject& root = AddBox(parent, "Podium");
    auto& podium = root.AddComponent<PodiumTotal>();
    auto& motion = root.AddComponent<PodiumTotalAnimations>();
    podium.Animations = motion;
    podium.ScoreList = scoreList;
    podium.BoostersAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Boosters);
    podium.LeaguesAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Leagues);
    // Gains and losses take the same bar sprite here, though the podium keeps a field for each.
    podium.ProgressPositiveSprite = GetSprite(WidgetSprites::Track);
    podium.ProgressNegativeSprite = GetSprite(WidgetSprites::Track);
    // Added to the root before the container, so it dims what is behind the podium and not the
    // podium itself.
    motion.Blackout = AddBlackout(root);

    GameObject& container = Hidden(AddBox(root, "Container"));
    motion.Container = container.GetRectTransform();
    // The first child of the container, so everything else is drawn over it. It starts transparent
    // and, like the blackout, catches touches while it is active.
    Image& background = AddImage(container, "Background", Fill(), "podium backdrop", Color::White().WithAlpha(0));
    background.PreserveAspect = false;
    background.RaycastTarget = true;
    motion.Background = background;
    // The pedestals, and the blocks below them.
    // As large as the screen, so that its children stand where they rest once it has risen to 0.
    GameObject& pedestals = Hidden(AddBox(container, "Podium Rect", Fill()));
    motion.PodiumRect = pedestals.GetRectTransform();
    // Sits on the root, which is left active, while the container and pedestals start hidden.
    auto& portraits = root.AddComponent<PodiumPortraits>();
    podium.Portraits = portraits;
    for (int c = 0; c < 3; ++c)
        BuildColumn(podium, motion, portraits, pedestals, c);
    // A child of the pedestals' rectangle, so the progress bar and totals rise together with the
    // columns.
    GameObject& below = AddBox(pedestals, "Below", Fill());
    BuildProgress(podium, motion, below);
    BuildLowerBlock(podium, below);

    // The title and place belong to the container and not to the pedestals, so they can move on
    // their own while the columns rise.
    Text& title =
        AddLabel(container, "Title", At({0, 38}, {700, 70}), {}, {.Size = 56, .Font = Theme::BoldFont, .Shrink = true});
    podium.ResultLabel = title;
    motion.ResultTitle = title.GetRectTransform();
    Text& place = AddLabel(container, "Place", At({0, 96.2f}, {700, 40}), {},
                           {.Size = 28, .Ink = Theme::MutedText, .Shrink = true});
    podium.PlaceLabel = place;
    motion.LabelPlace = place.GetRectTransform();
    // Added last, so the band and its buttons lie over the pedestals and the blocks below them.
    BuildBottomBand(podium, motion, container);

    // A given list must already have its `Animations` and that object's `BackToPodiumButton`,
    // because both are followed without a test; a missing `Button` component is tolerated.
    if (scoreList) {
        // The list's back-to-podium control also slides the podium back.
        if (auto* back = scoreList->Animations->BackToPodiumButton->GetGameObject().GetComponent<Button>())
            back->Clicked.Wire(&podium, &PodiumTotal::HideScoreList);
    }
    return podium;
}

// Builds one of the four screens from a common frame of blackout, blur band, title and content,
// then adds what `kind` needs. The `GameDonePrepare` code tests its text and view references, so
// parts left out here stay unset without harm.
GameDonePrepare& PodiumScreens::BuildGameDonePrepare(Parent parent, Kind kind, PodiumTotal& podium) {
    // Indexed by the value of `kind`, so the names must keep the order of the enum's members.
    static constexpr const char* Names[] = {"Game Done Prepare", "Podium Promo Start", "Podium Promo Win",
                                            "Podium Promo Lose"};
    GameObject& root = AddBox(parent, Names[static_cast<int>(kind)]);
    auto& screen = root.AddComponent<GameDonePrepare>();
    auto& motion = root.AddComponent<GameDonePrepareAnimations>();
    screen.Animations = motion;
    screen.Podium = podium;
    screen.LeaguesAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Leagues);
    motion.Blackout = AddBlackout(root);

    GameObject& container = Hidden(AddBox(root, "Container"));
    motion.Container = container;
    // The promotion heights equal those that the loading screen's blur grows to in
    // `GameDonePrepareAnimations`, 400 for the start and 464 for the win and the loss, so the band
    // keeps its height when the screens change over. Change them together.
    const float bandHeight = kind == Kind::Prepare ? 240.0f : kind == Kind::PromoStart ? 400.0f : 464.0f;
    // Both vertical anchors are at the middle, so the size's second number is the band's real
    // height, while the 0 keeps it as wide as the screen.
    Image& blur = AddImage(container, "Blur", {{0, 0.5f}, {1, 0.5f}, Align::Center, {}, {0, bandHeight}},
                           WidgetSprites::Fill, BlurBand);
    motion.BlurRect = blur.GetRectTransform();
    Text& title = AddLabel(container, "Title", At({0, kind == Kind::Prepare ? 40.0f : 150.0f}, {700, 70}), {},
                           {.Size = 56, .Font = Theme::BoldFont, .Shrink = true});
    screen.ResultTitle = title;
    motion.ResultTitle = title.GetRectTransform();
    // The title stays outside this group, so that leaving can fade the content away while the
    // title moves on.
    auto& content = Add<CanvasGroup>(container, "Content");
    motion.ContentGroup = content;
    Text& text = AddLabel(content, "Congratulations", At({0, kind == Kind::Prepare ? -20.0f : 80.0f}, {900, 44}), {},
                          {.Size = 28, .Ink = Theme::MutedText, .Shrink = true});
    screen.Congratulations = text;
    // These two kinds show the state of a series; the win screen shows the league and division
    // reached instead.
    if (kind == Kind::PromoStart || kind == Kind::PromoLose)
        screen.PromoSeriesView = BuildPromoSeriesView(content, "Series", At({0, -10}, {420, 80}), true);
    if (kind == Kind::PromoWin) {
        screen.LeagueMark = AddImage(content, "League Mark", At({0, -30}, {120, 120}));
        screen.LeagueName = AddLabel(content, "League", At({0, -120}, {500, 44}), {},
                                     {.Size = 34, .Ink = Theme::Gold, .Font = Theme::BoldFont, .Shrink = true});
        screen.DivisionName = AddLabel(content, "Division", At({0, -160}, {500, 36}), {}, {.Size = 26});
    }
    if (kind != Kind::Prepare) {
        // The loading screen gets no button and leaves when its `To` methods are called from
        // outside.
        Button& next =
            AddButton(content, "Continue", At({0, -200 + (kind == Kind::PromoWin ? -30.0f : 0.0f)}, {260, 60}),
                      Term("GamePlay/Podium/Continue"));
        // Wired to this screen's own `ToPodium`, so its own leaving motion plays before the podium
        // opens.
        next.Clicked.Wire(&screen, &GameDonePrepare::ToPodium);
    }
    return screen;
}

// Returns plain pointers to components that live in the tree under `parent`, so they are good for
// as long as that tree is.
PodiumScreens::EndScreens PodiumScreens::BuildEndScreens(Parent parent, ScoreListControl* scoreList) {
    EndScreens screens{};
    // Comes first, since each of the other screens takes the podium by reference.
    screens.Podium = &BuildPodiumTotal(parent, scoreList);
    screens.Prepare = &BuildGameDonePrepare(parent, Kind::Prepare, *screens.Podium);
    screens.PromoStart = &BuildGameDonePrepare(parent, Kind::PromoStart, *screens.Podium);
    screens.PromoWin = &BuildGameDonePrepare(parent, Kind::PromoWin, *screens.Podium);
    screens.PromoLose = &BuildGameDonePrepare(parent, Kind::PromoLose, *screens.Podium);
    // Just the loading screen gets these links, as it alone branches to a promotion screen; from
    // there the way leads to the podium.
    screens.Prepare->GameDonePromoStart = screens.PromoStart;
    screens.Prepare->GameDonePromoWin = screens.PromoWin;
    screens.Prepare->GameDonePromoLose = screens.PromoLose;
    // A screen that leaves for the podium stays on behind it as its backdrop, so the podium lies over all four.
    screens.Podium->GetGameObject().SetAsLastSibling();
    return screens;
}

void PodiumScreens::BuildForTable(Quorvane& table, Canvas& canvas, TableScoreList* scoreList) {
    // The cast gives null when there is no score list or it is of another class, and the podium is
    // then built without one.
    const EndScreens screens = BuildEndScreens(canvas, dynamic_cast<ScoreListControl*>(scoreList));
    // From here on the table reaches the five screens through these fields.
    table.Podium = screens.Podium;
    table.GameDonePrepare = screens.Prepare;
    table.PodiumPromoStart = screens.PromoStart;
    table.PodiumPromoWin = screens.PromoWin;
    table.PodiumPromoLose = screens.PromoLose;
}

} // namespace qv
