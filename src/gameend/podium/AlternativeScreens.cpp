/*
 * Builds the object trees, animation clips and wiring of the promotion screens and of the
 * all-in-one podium panel. A builder creates an active root with the Animation and the screen
 * component, hangs a hidden CanvasGroup under it, and stores references to the parts in the
 * component, which fills and switches them at run time. The clips reach the parts by object path,
 * so object names and clip paths must change together. The promotion screens pass control on
 * through events in their leaving clips, and the loading screen also holds pointers to the other
 * three.
 */
#include "gameend/podium/AlternativeScreens.h"

#include "core/art/GameArt.h"
#include "core/images/AvatarPicture.h"
#include "gameend/podium/LadderItemView.h"
#include "gameend/podium/PodiumTotal.h"
#include "gameend/views/AchivmentView.h"
#include "gameend/views/PromoSeriesViewBuilder.h"
#include "platform/Engine.h"
#include "platform/animation/AnimatedProperties.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/sprites/WidgetSprites.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/controls/Button.h"

#include <utility>

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Color BlurBand = Color::FromRgb(0x1f334a);
constexpr Color Column = Color::FromRgb(0x2f4a69);
constexpr float PanelWidth = 1180;
// Columns stand 330 apart and are 300 wide, which leaves gaps of 30. The outer edges lie at 480 on
// either side, inside the panel's half width of 590.
constexpr float ColumnWidth = 300;
// Place 1 stands in the middle, 2 on the left, 3 on the right.
constexpr float ColumnX[3] = {0, -330, 330};

// Takes (time, value) pairs in rising time order and sets the other two fields of each key to
// zero.
AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
    AnimationCurve curve;
    for (const auto& [time, value] : keys)
        curve.AddKey({time, value, 0, 0});
    return curve;
}

// A step: `before` until `time`, then `after`.
AnimationCurve Step(float time, float before, float after) {
    // The change takes 0.0001 after `time`, so the old value still holds at `time` itself:
    // Step(0.5, 1, 0) has 1 at 0 and at 0.5, and 0 from 0.5001.
    AnimationCurve curve;
    curve.AddKey({0, before, 0, 0});
    curve.AddKey({time, before, 0, 0});
    curve.AddKey({time + 0.0001f, after, 0, 0});
    return curve;
}

// Switches off the whole game object, not just the component, and returns the same reference, so a
// part can be built, hidden and stored in one expression.
template <class T>
T& Hidden(T& component) {
    component.GetGameObject().SetActive(false);
    return component;
}

GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

Text& AddName(Parent parent, std::string name, const Place& place, float size = 26) {
    Text& label = AddLabel(parent, std::move(name), place, {}, {.Size = size, .Font = Theme::BoldFont, .Shrink = true});
    // With rich text on, tags typed into a name would be read as markup instead of being shown.
    label.RichText = false; // A player's own name.
    return label;
}

Text& AddValue(Parent parent, std::string name, const Place& place, float size = 24,
               Vector2 alignment = Align::Center) {
    return AddLabel(parent, std::move(name), place, {},
                    {.Size = size, .Alignment = alignment, .Font = Theme::BoldFont, .Shrink = true});
}

// The paths "Container" and "Container/Victory" are relative to the object with the Animation and
// must match the names given in BuildPodiumPromoWin.
void AddPromoClips(Animation& animation) {
    AnimationClip show(AlternativeScreens::ShowClip);
    // The container is built inactive and a leaving clip switches it off again, so the show clips
    // have to key Active as well as alpha. Alpha alone would fade in an object that is not shown.
    show.AddCurve("Container", animated::Active(), Keys({{0, 1}, {0.6f, 1}}));
    show.AddCurve("Container", animated::Alpha(), Keys({{0, 0}, {0.3f, 1}}));
    // Victory grows a little past its full size, to 1.05 at 0.45, and settles at 1 at 0.6.
    show.AddCurve("Container/Victory", animated::Scale(), Keys({{0, 0.1f}, {0.45f, 1.05f}, {0.6f, 1}}));
    animation.AddClip(std::move(show));

    // Sets the end state of the show clip at time 0. It keys the same three properties, so it also
    // undoes the zero alpha left by a leaving clip.
    AnimationClip immediately(AlternativeScreens::ShowImmediatelyClip);
    immediately.AddCurve("Container", animated::Active(), Keys({{0, 1}}));
    immediately.AddCurve("Container", animated::Alpha(), Keys({{0, 1}}));
    immediately.AddCurve("Container/Victory", animated::Scale(), Keys({{0, 1}}));
    animation.AddClip(std::move(immediately));

    // The leaving clips differ just in their name and in what their event calls. The event comes
    // at 0.45, while the fade still runs until 0.5, so the next screen is called before this one
    // has gone.
    const auto leave = [](const char* name, const char* next) {
        AnimationClip clip(name);
        clip.AddCurve("Container", animated::Alpha(), Keys({{0, 1}, {AlternativeScreens::LeaveTime, 0}}));
        // The container stays active through the whole fade and goes off right after it, at
        // 0.5001.
        clip.AddCurve("Container", animated::Active(), Step(AlternativeScreens::LeaveTime, 1, 0));
        // The target is passed as text, so the compiler does not notice when a method of that name
        // is renamed.
        clip.AddEvent(AlternativeScreens::HandOverTime, next);
        return clip;
    };
    // The plain hide clip hands over to the podium, the other three to a promotion screen.
    animation.AddClip(leave(AlternativeScreens::HideClip, "ShowPodium"));
    animation.AddClip(leave(AlternativeScreens::HideToPromoStartClip, "ShowPromoStartImmediately"));
    animation.AddClip(leave(AlternativeScreens::HideToPromoWinClip, "ShowPromoWinImmediately"));
    animation.AddClip(leave(AlternativeScreens::HideToPromoLoseClip, "ShowPromoLoseImmediately"));
}

} // namespace

// The container, dimming, band, victory image and congratulations are common to the four kinds.
// The later branches add what one kind needs, so references that belong to another kind stay unset
// on the screen.
PodiumPromoWin& AlternativeScreens::BuildPodiumPromoWin(Parent parent, Kind kind, PodiumTotal* podium) {
    // Indexed by the value of Kind, so the order must follow the enum: PromoWin is 2 and gives
    // "Podium Promo Win Clip".
    static constexpr const char* Names[] = {"Podium Loading", "Podium Promo Start Clip", "Podium Promo Win Clip",
                                            "Podium Promo Lose Clip"};
    GameObject& root = AddBox(parent, Names[static_cast<int>(kind)]);
    auto& animation = root.AddComponent<Animation>();
    AddPromoClips(animation);
    auto& screen = root.AddComponent<PodiumPromoWin>();
    screen.Animation = animation;
    screen.ShowClip = ShowClip;
    screen.ShowImmediatelyClip = ShowImmediatelyClip;
    screen.HideClip = HideClip;
    screen.HideToPromoStartClip = HideToPromoStartClip;
    screen.HideToPromoWinClip = HideToPromoWinClip;
    screen.HideToPromoLoseClip = HideToPromoLoseClip;
    screen.Podium = podium;
    screen.LeaguesAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Leagues);

    // The container is hidden, not the root, so the Animation sits on an active object and can
    // switch its child on. The CanvasGroup carries the alpha that the clips fade.
    auto& container = Hidden(Add<CanvasGroup>(root, "Container"));
    Image& dim = AddImage(container, "Blackout", Fill(), "dimming", Color::White());
    dim.PreserveAspect = false;
    // Takes the pointer input over the whole area, so clicks do not reach what lies beneath.
    dim.RaycastTarget = true;
    // The anchors span the parent's full width at mid-height, so the band stretches sideways with
    // the screen while its height stays 464.
    AddImage(container, "Band", {{0, 0.5f}, {1, 0.5f}, Align::Center, {}, {0, 464}}, WidgetSprites::Fill, BlurBand);
    screen.VictoryImage = AddImage(container, "Victory", At({0, 150}, {420, 120}));
    screen.Congratulations = AddLabel(container, "Congratulations", At({0, 60}, {900, 44}), {},
                                      {.Size = 28, .Ink = Theme::MutedText, .Shrink = true});
    // The two boxes share one place and would overlap if both were on, so both start hidden. The
    // screen gets the boxes here, not the series views inside them.
    if (kind == Kind::PromoStart) {
        GameObject& league = Hidden(AddBox(container, "Promo League", At({0, -20}, {420, 80})));
        BuildPromoSeriesView(league, "Series", Fill(), false);
        GameObject& division = Hidden(AddBox(container, "Promo Division", At({0, -20}, {420, 80})));
        BuildPromoSeriesView(division, "Series", Fill(), false);
        screen.PromoViewLeague = league;
        screen.PromoViewDivision = division;
    }
    // The series view itself is handed over here, and it is not hidden on its own: it appears with
    // the container.
    if (kind == Kind::PromoLose)
        screen.PromoView = BuildPromoSeriesView(container, "Series", At({0, -20}, {420, 80}), true);
    if (kind == Kind::PromoWin) {
        screen.LeagueMark = AddImage(container, "League Mark", At({0, -40}, {110, 110}));
        screen.LeagueName = AddLabel(container, "League", At({0, -120}, {500, 44}), {},
                                     {.Size = 34, .Ink = Theme::Gold, .Font = Theme::BoldFont, .Shrink = true});
        screen.DivisionLabel = AddLabel(container, "Division", At({0, -158}, {500, 36}), {}, {.Size = 26});
    }
    // The loading screen gets no button, so the player cannot dismiss it from here.
    if (kind != Kind::Loading) {
        Button& next = AddButton(container, "Continue", At({0, -215}, {260, 60}), Term("GamePlay/Podium/Continue"));
        next.Clicked.Wire(&screen, &PodiumPromoWin::Continue);
    }
    return screen;
}

AlternativeScreens::PromoScreens AlternativeScreens::BuildPromoScreens(Parent parent, PodiumTotal* podium) {
    PromoScreens screens{};
    screens.Loading = &BuildPodiumPromoWin(parent, Kind::Loading, podium);
    screens.PromoStart = &BuildPodiumPromoWin(parent, Kind::PromoStart, podium);
    screens.PromoWin = &BuildPodiumPromoWin(parent, Kind::PromoWin, podium);
    screens.PromoLose = &BuildPodiumPromoWin(parent, Kind::PromoLose, podium);
    // The links can be set once the four screens exist. The loading screen alone receives them, as
    // it is the one that may lead to a promotion screen.
    screens.Loading->PromoStart = screens.PromoStart;
    screens.Loading->PromoWin = screens.PromoWin;
    screens.Loading->PromoLose = screens.PromoLose;
    return screens;
}

namespace {

// Index c is the place minus one, both in ColumnX and in the arrays of the view. The blocks for
// the different kinds of game lie over one another and start hidden; the back, number, avatar and
// score stay visible whichever block is switched on.
void BuildViewColumn(PodiumView& view, PodiumPortraits& portraits, GameObject& medals, int c) {
    const std::string n = std::to_string(c + 1);
    GameObject& column = AddBox(medals, "Place " + n, At({ColumnX[c], 0}, {ColumnWidth, 150}));
    AddImage(column, "Back", Fill(), WidgetSprites::Panel, Column.WithAlpha(0.6f));
    AddLabel(column, "Number", At(Align::TopLeft, {22, -20}, {40, 36}), n,
             {.Size = 30, .Ink = c == 0 ? Theme::Gold : Theme::MutedText, .Font = Theme::BoldFont});
    // The player's face in the corner opposite the place, the game's final total along the bottom.
    portraits.Avatars[c] =
        AvatarPicture::AddInDisc(column, "Avatar", At(Align::TopRight, {-14, -12}, {44, 44}), 2, Theme::Sunken);
    portraits.Scores[c] = AddLabel(column, "Score", At(Align::BottomLeft, {16, 8}, {120, 26}), {},
                                   {.Size = 18, .Ink = Theme::MutedText, .Alignment = Align::Left, .Shrink = true});

    GameObject& regular = Hidden(AddBox(column, "Regular", Fill()));
    view.RegularBlocks[c] = regular;
    view.RegularNames[c] = AddName(regular, "Name", At({0, 40}, {220, 36}));
    // The points and arrows have a container of their own, so they can be moved as one.
    GameObject& change = AddBox(regular, "Change", At({0, 0}, {220, 36}));
    view.RatingChangeContainers[c] = change.GetRectTransform();
    view.RegularPointsChanges[c] = AddValue(change, "Points", Fill());
    // Lies exactly over the ordinary points label in a larger size, 30 against 24, so the two
    // should not be on together.
    view.RegularPointsChangesMainPlayer[c] = Hidden(AddValue(change, "Points Main", Fill(), 30));
    view.RecessionArrow[c] = Hidden(AddImage(change, "Recession", At(Align::Right, {-30, 0}, {20, 20}),
                                             WidgetSprites::Arrow, Color::FromRgb(0xfc9999)))
                                 .GetGameObject();
    view.RecessionArrowMain[c] = Hidden(AddImage(change, "Recession Main", At(Align::Right, {-20, 0}, {24, 24}),
                                                 WidgetSprites::Arrow, Color::FromRgb(0xfc9999)))
                                     .GetGameObject();

    // Hangs on the column and not on the regular block, so it has to be switched on separately.
    GameObject& boosters = Hidden(AddBox(column, "Boosters", At({0, -44}, {48, 14})));
    view.BoostersContainers[c] = boosters.GetRectTransform();
    auto& icons = AddRow(boosters, "Icons", Fill(), 0);
    // The icons of the three columns share one flat array, three to a column: the first icon of
    // the third column (c = 2, i = 0) is at index 6.
    for (int i = 0; i < 3; ++i)
        view.Boosters[c * 3 + i] =
            AddImage(icons, "Booster " + std::to_string(i + 1), Sized(12, 12), "booster_none", Color::White());

    GameObject& promo = Hidden(AddBox(column, "Promo", Fill()));
    view.PromoBlocks[c] = promo;
    view.PromoNames[c] = AddName(promo, "Name", At({0, 40}, {220, 36}));
    view.PromoViews[c] = BuildPromoSeriesView(promo, "Series", At({0, -10}, {240, 40}), false);

    GameObject& jump = Hidden(AddBox(column, "Jump", Fill()));
    view.JumpBlocks[c] = jump;
    view.JumpNames[c] = AddName(jump, "Name", At({0, 40}, {220, 36}));
    view.JumpLeagues[c] = AddImage(jump, "League", At({-100, -10}, {44, 44}));
    // Built without a sprite. The two arrow sprites are given to the view itself in
    // BuildPodiumView.
    view.JumpArrows[c] = AddImage(jump, "Arrow", At({-64, -10}, {20, 20}), {}, Color::White());
    view.JumpLeagueNames[c] =
        AddLabel(jump, "Text", At({40, -10}, {190, 36}), {}, {.Size = 20, .Alignment = Align::Left, .Shrink = true});

    // The room parts have no common block, so name, chips and icon are hidden one by one. The
    // chips end at x = 50 and the icon begins at 57.
    view.RoomNames[c] = Hidden(AddName(column, "Room Name", At({0, 40}, {220, 36})));
    view.RoomChipsChanges[c] = Hidden(AddValue(column, "Room Chips", At({-10, 0}, {120, 36})));
    view.RoomChipsIcons[c] =
        Hidden(AddImage(column, "Room Chips Icon", At({70, 0}, {26, 26}), "chips", Color::White())).GetGameObject();
    view.SingleplayerNames[c] = Hidden(AddName(column, "Singleplayer Name", At({0, 20}, {220, 36})));
}

// Rows are 28 high and 28 apart, from 14 down to -70. The last one ends at -84, which leaves 14
// above the box's lower edge at -98.
void BuildDetails(PodiumView& view, GameObject& panel) {
    // Its rows keep a margin above the lower edge.
    GameObject& details = AddBox(panel, "Details", At({-250, -190}, {520, 196}));
    AddImage(details, "Back", Fill(), WidgetSprites::Panel, Column.WithAlpha(0.6f));
    // The headers made here share one place and start hidden, so no more than one should be on at
    // a time.
    const auto header = [&](const char* name, const char* term, Color ink) -> Ref<GameObject> {
        return Hidden(AddLabel(details, name, At(Align::Top, {0, -20}, {480, 30}), Term(term),
                               {.Size = 22, .Ink = ink, .Font = Theme::BoldFont, .Shrink = true}))
            .GetGameObject();
    };
    view.DetalizationUsual = header("Usual", "GamePlay/Podium/Details/Usual", Theme::Text);
    view.DetalizationPromo = header("Promo", "GamePlay/Podium/Details/Promo", Theme::Gold);
    view.DetalizationJumpUpDivision =
        header("Jump Up Division", "GamePlay/Podium/Details/JumpUpDivision", Color::FromRgb(0x09cf4e));
    view.DetalizationJumpUpLeague =
        header("Jump Up League", "GamePlay/Podium/Details/JumpUpLeague", Color::FromRgb(0x09cf4e));
    // Built apart from the headers because it stands lower and can accompany one of them.
    view.DetalizationDeflation = Hidden(AddLabel(details, "Deflation", At(Align::Top, {0, -46}, {480, 24}),
                                                 Term("GamePlay/Podium/Details/Deflation"),
                                                 {.Size = 18, .Ink = Color::FromRgb(0xfc9999), .Shrink = true}))
                                     .GetGameObject();
    view.DetalizationPromoLoose = header("Promo Loose", "GamePlay/Podium/Details/PromoLoose", Color::FromRgb(0xfc9999));
    // The other row labels have fixed terms; this one is left empty for the view to fill.
    view.PointsWinnerLabel = AddLabel(details, "Winner Label", At({-90, 14}, {300, 28}), {},
                                      {.Size = 20, .Ink = Theme::MutedText, .Alignment = Align::Left, .Shrink = true});
    view.PointsWinnerValue = AddValue(details, "Winner", At({190, 14}, {100, 28}), 22, Align::Right);
    AddLabel(details, "Bonus Label", At({-90, -14}, {300, 28}), Term("GamePlay/Podium/Details/Bonus"),
             {.Size = 20, .Ink = Theme::MutedText, .Alignment = Align::Left});
    view.PointsBonusValue = AddValue(details, "Bonus", At({190, -14}, {100, 28}), 22, Align::Right);
    AddLabel(details, "Booster Label", At({-90, -42}, {300, 28}), Term("GamePlay/Podium/Details/Boosters"),
             {.Size = 20, .Ink = Theme::MutedText, .Alignment = Align::Left});
    view.PointsBoosterValue = AddValue(details, "Booster", At({190, -42}, {100, 28}), 22, Align::Right);
    // The last row holds two pairs side by side, rating on the left and chips on the right. The
    // chips value keeps the right edge of the values above, at x = 240.
    AddLabel(details, "Total Label", At({-150, -70}, {160, 28}), Term("GamePlay/Podium/Details/Rating"),
             {.Size = 20, .Ink = Theme::Text, .Alignment = Align::Left});
    view.PointsTotalValue = AddValue(details, "Total", At({-40, -70}, {80, 28}), 22, Align::Right);
    AddLabel(details, "Chips Label", At({70, -70}, {100, 28}), Term("GamePlay/Podium/Details/Chips"),
             {.Size = 20, .Ink = Theme::Text, .Alignment = Align::Left});
    view.ChipsTotalValue = AddValue(details, "Chips", At({190, -70}, {100, 28}), 22, Align::Right);
}

} // namespace

// The order matters in places: the portraits component must exist before the columns, which write
// their avatars and scores into it, and the panel before whatever hangs on it.
PodiumView& AlternativeScreens::BuildPodiumView(Parent parent) {
    GameObject& root = AddBox(parent, "Podium View");
    auto& animation = root.AddComponent<Animation>();
    auto& view = root.AddComponent<PodiumView>();
    view.Animation = animation;
    view.BoostersAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Boosters);
    view.LeaguesAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Leagues);
    view.ArrowUp = GetSprite(WidgetSprites::Plus);
    view.ArrowDown = GetSprite(WidgetSprites::Arrow);

    // Hidden in place of the root, as on the promotion screens. Its name is the path that the
    // clips below use.
    auto& panel = Hidden(Add<CanvasGroup>(root, "Panel"));
    Image& dim = AddImage(panel, "Blackout", Fill(), "dimming", Color::White());
    dim.PreserveAspect = false;
    dim.RaycastTarget = true;
    AddPanel(panel, "Back", At({0, 0}, {PanelWidth, 700}), Theme::Panel);
    view.ResultImage = AddImage(panel, "Result", At({0, 290}, {360, 100}));
    view.PlaceLabel = AddLabel(panel, "Place", At({0, 215}, {700, 36}), {}, {.Size = 26, .Ink = Theme::MutedText});

    GameObject& medals = AddBox(panel, "Medals", At({0, 80}, {PanelWidth, 160}));
    view.MedalsRoom = medals;
    auto& portraits = root.AddComponent<PodiumPortraits>();
    view.Portraits = portraits;
    for (int c = 0; c < 3; ++c)
        BuildViewColumn(view, portraits, medals, c);

    view.LeagueMark = AddImage(panel, "League Mark", At({-420, -40}, {44, 44}));
    view.LeagueMark->GetGameObject().SetActive(false); // Until a rating game names the league.
    view.LeagueLabel = AddLabel(panel, "League", At({-250, -40}, {280, 32}), {},
                                {.Size = 22, .Alignment = Align::Left, .Shrink = true});
    BuildDetails(view, panel.GetGameObject());

    // Both rows fill the same box, one for rating games and one for rooms, so icons put in both
    // would overlap.
    GameObject& achievements = AddBox(panel, "Achievements", At({250, -120}, {420, 44}));
    auto& ratingRow = AddRow(achievements, "Rating Row", Fill(), 4);
    view.AchivmentsRoot = ratingRow.GetGameObject().GetRectTransform();
    auto& roomRow = AddRow(achievements, "Room Row", Fill(), 4);
    view.AchivmentsRoomRoot = roomRow.GetGameObject().GetRectTransform();
    // A hidden pattern for the achievement icons. It hangs on the panel and not in a row, so it
    // takes up no slot in the row's layout.
    Image& icon = Hidden(AddImage(panel, "Achievement Template", Sized(40, 40)));
    auto& iconView = icon.GetGameObject().AddComponent<AchivmentView>();
    iconView.AchivmentsAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Achievements);
    iconView.Achivment = icon;
    view.AchivmentTemplate = icon.GetGameObject();

    ScrollView& ladder = AddScrollView(panel, "Ladder", At({250, -220}, {420, 196}));
    view.LadderScroll = ladder;
    view.LadderRoot = ladder.Content;
    // The height comes from PodiumView, so the rows built here and the view's own reckoning use
    // one number.
    Image& rowFace = Hidden(AddImage(panel, "Ladder Row Template", Sized(420, PodiumView::LadderRowHeight),
                                     WidgetSprites::Field, Theme::Raised));
    auto& row = rowFace.GetGameObject().AddComponent<LadderItemView>();
    row.Background = rowFace;
    row.NormalColor = Theme::Raised;
    row.MainColor = Theme::Secondary;
    // In a row 420 wide, the place takes 10 to 70, the name 80 to 310 and the rating 320 to 410,
    // so the texts keep a gap of 10.
    row.Place = AddLabel(rowFace, "Place", At(Align::Left, {10, 0}, {60, 40}), {},
                         {.Size = 22, .Ink = Theme::Gold, .Font = Theme::BoldFont});
    row.Name = AddLabel(rowFace, "Name", At(Align::Left, {80, 0}, {230, 40}), {},
                        {.Size = 22, .Alignment = Align::Left, .Shrink = true});
    row.Rating = AddLabel(rowFace, "Rating", At(Align::Right, {-10, 0}, {90, 40}), {},
                          {.Size = 22, .Ink = Theme::Gold, .Alignment = Align::Right});
    view.LadderItemTemplate = rowFace.GetGameObject();

    Button& ads =
        AddButton(panel, "Reward Ads", At({470, 290}, {150, 56}), Term("GamePlay/Podium/AdsBonus"), Theme::Secondary);
    ads.Clicked.Wire(&view, &PodiumView::ShowAds);
    view.RewardAdsButton = ads.GetGameObject();

    // Three clips with the same curves, so a show clip exists under each name. Active is keyed
    // because the panel is built hidden.
    for (const char* name : {"podium show", "podium show promo win", "podium show rooms"}) {
        AnimationClip show(name);
        show.AddCurve("Panel", animated::Active(), Keys({{0, 1}, {0.4f, 1}}));
        show.AddCurve("Panel", animated::Alpha(), Keys({{0, 0}, {0.4f, 1}}));
        animation.AddClip(std::move(show));
    }
    // The panel slides up off the score list and back.
    AnimationClip up("podium show score list");
    // Both sliding clips key y alone, so the alpha and the active state reached by a show clip
    // stay as they are.
    up.AddCurve("Panel", animated::AnchoredPosition(&Vector2::y), Keys({{0, 0}, {0.41666666f, 432}}));
    animation.AddClip(std::move(up));
    AnimationClip down("podium hide score list");
    down.AddCurve("Panel", animated::AnchoredPosition(&Vector2::y), Keys({{0, 296}, {0.41666666f, 0}}));
    animation.AddClip(std::move(down));
    return view;
}

} // namespace qv
