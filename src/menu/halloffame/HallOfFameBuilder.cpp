/*
 * Builds the hall of fame screen in code: the header, the column captions, and a list with one row
 * template. The column constants place both the captions and the cells, which keeps them in line.
 * `Build` adds the screen component, fills its references and wires the division buttons to it,
 * while `FurnishRow` does the same for the row view. Parts that share a place, such as the league
 * marks or the two rating cells, are stacked here, and the screen or the row later decides which
 * one shows.
 */
#include "menu/halloffame/HallOfFameBuilder.h"

#include "core/art/GameArt.h"
#include "core/records/EnumNames.h"
#include "gameend/views/PromoSeriesViewBuilder.h"
#include "menu/halloffame/HallOfFameScreen.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"

namespace qv::HallOfFameBuilder {

using namespace platform;
using namespace platform::ui;

namespace {

// The header casts 0 to 7 to `QLeague` and looks up each name, so this has to agree with the
// enum's values.
constexpr int Leagues = 8;

// One column of the table, shared by its caption and its cell in the row.
struct Column {
    const char* Name;
    const char* Term;
    float X;
    float Width;
};

// Left edges from the row's left side.
constexpr Column PlaceColumn{"Place", "MainMenu/HallOfFame/Place", 20, 80};
// Each column starts 10 units after the one before it ends: the places end at 20 + 80 = 100, so
// the names start at 110. Widening a column means moving all those to its right.
constexpr Column NameColumn{"Name", "MainMenu/HallOfFame/Player", 110, 330};
constexpr Column PointsColumn{"Points", "MainMenu/HallOfFame/Points", 450, 200};
constexpr Column GamesColumn{"Games", "MainMenu/HallOfFame/Games", 660, 120};
constexpr Column MedalsColumn{"Medals", "MainMenu/HallOfFame/Medals", 790, 120};
constexpr Column CountryColumn{"Country", "MainMenu/HallOfFame/Country", 920, 100};
constexpr Column StatusColumn{"Status", "MainMenu/HallOfFame/Status", 1030, 90};

// Shrinking is on for each label made here, so a long name or translation is fitted to its
// column's width.
Text& Label(Parent parent, std::string name, const Place& place, const Caption& caption, float size = 26,
            Color ink = Theme::Text, Vector2 alignment = Align::Left) {
    return AddLabel(parent, std::move(name), place, caption,
                    {.Size = size, .Ink = ink, .Alignment = alignment, .Shrink = true});
}

// Measures from the parent's left edge, so the parent has to start where the row does. Inside a
// cell's box the column's X would be added twice, which is why labels there use `Fill` or their
// own offsets.
platform::ui::Place In(const Column& column, float height = 50) {
    return At(Align::Left, {column.X, 0}, {column.Width, height});
}

// A box around a cell's content lets the row hide the whole cell with one switch. Its height of 76
// leaves 2 units free above and below in a row of 80.
GameObject& Box(Parent parent, const Column& column) {
    return AddBox(parent, std::string(column.Name) + " Cell", In(column, 76));
}

// Later children draw over earlier ones, so the order here matters: backgrounds first, then the
// cells, and the gap's panel last.
void FurnishRow(HallOfFameItemView& row) {
    row.OtherBackground = AddPanel(row, "Other Background", Fill(Insets{0, 2, 0, 2}), Theme::Raised).GetGameObject();
    row.MainBackground =
        AddPanel(row, "Main Background", Fill(Insets{0, 2, 0, 2}), Theme::Primary.WithAlpha(0.55f)).GetGameObject();
    for (const char* side : {"Border Top", "Border Bottom"}) {
        // "Border " is seven characters long, so index 7 holds the T of "Top" or the B of
        // "Bottom". Renaming the borders would break this test.
        const bool top = side[7] == 'T';
        Image& border =
            AddImage(row, side, Strip(top ? Align::Top : Align::Bottom, 2), WidgetSprites::Fill, Theme::Sunken);
        row.CellBorders.push_back(border.GetGameObject());
    }
    // The click sits on the background of other users' rows. `SetData` hides that background for
    // the own row and the gap, and the button goes with it.
    MakeButton(*row.OtherBackground->GetComponent<Image>()).Clicked.Wire(&row, &HallOfFameItemView::ShowProfile);

    row.DivisionPlace = Label(row, "Division Place", In(PlaceColumn), "", 28, Theme::Gold, Align::Center);
    row.ScreenName = Label(row, "Screen Name", In(NameColumn), "", 28);

    GameObject& points = Box(row, PointsColumn);
    row.PointsCell = points;
    row.Points = Label(points, "Points", Fill(), "", 28, Theme::Gold);
    // Takes the same place as the plain rating, and the row shows one of the two. The column's 200
    // units are split into 100 for the rating, a space of 4 and 96 for the change.
    GameObject& changed = Box(row, PointsColumn);
    row.PointsChangeCell = changed;
    row.PointsWithPointsChange = Label(changed, "Points", At(Align::Left, {0, 0}, {100, 50}), "", 28, Theme::Gold);
    row.PointsChange = Label(changed, "Change", At(Align::Left, {104, 0}, {96, 50}), "", 24);

    GameObject& games = Box(row, GamesColumn);
    row.GamesTotalCell = games;
    row.GamesTotal = Label(games, "Games Total", Fill(), "", 26, Theme::Text, Align::Center);
    GameObject& medals = Box(row, MedalsColumn);
    row.MedalsCell = medals;
    row.Medals = Label(medals, "Medals", Fill(), "", 26, Theme::Text, Align::Center);
    GameObject& country = Box(row, CountryColumn);
    row.CountryCell = country;
    row.Country = AddImage(country, "Flag", At({}, {60, 40}));
    GameObject& status = Box(row, StatusColumn);
    row.StatusCell = status;
    row.StatusOnline =
        AddImage(status, "Online", At({}, {22, 22}), WidgetSprites::Circle, Theme::Primary).GetGameObject();
    row.StatusOffline =
        AddImage(status, "Offline", At({}, {22, 22}), WidgetSprites::Circle, Theme::MutedText).GetGameObject();

    // Spans the columns from the games to the status, which the row hides during a series: from
    // 660 to 1030 + 90 = 1120, so 460 wide.
    GameObject& promo =
        AddBox(row, "Promo Cell",
               At(Align::Left, {GamesColumn.X, 0}, {StatusColumn.X + StatusColumn.Width - GamesColumn.X, 76}));
    row.PromoCell = promo;
    row.PromoSeriesView = BuildPromoSeriesView(promo, "Promo Series", Fill(), false);
    promo.SetActive(false);

    // Added last so that it draws over the user's cells, which `SetData` leaves as they were when
    // a row becomes a gap. Its first label starts at 110, in line with the names.
    GameObject& razdel = AddPanel(row, "Razdel", Fill(Insets{0, 2, 0, 2}), Theme::Sunken).GetGameObject();
    row.RazdelContainer = razdel;
    row.RazdelLabel = Label(razdel, "Razdel Label", At(Align::Left, {110, 0}, {420, 50}), "", 26, Theme::MutedText);
    row.League = AddImage(razdel, "League", At(Align::Left, {560, 0}, {48, 48}));
    row.LeagueLabel = Label(razdel, "League Label", At(Align::Left, {620, 0}, {420, 50}), "", 26, Theme::MutedText);
    razdel.SetActive(false);

    // The row keeps both atlases, so filling it with new data needs no search in the sprite
    // library.
    row.FlagsAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Flags);
    row.LeaguesAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Leagues);
}

} // namespace

HallOfFameScreen& Build(Parent screen) {
    auto& hall = screen.Object.AddComponent<HallOfFameScreen>();
    const SpriteAtlasPtr leagues = Service<SpriteLibrary>().GetAtlas(GameArt::Leagues);

    // The league's mark, the division and its buttons, and the rating on the scale.
    GameObject& header = AddBox(screen, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -120}, {-120, 96}});
    GameObject& marks = AddBox(header, "League Marks", At(Align::Left, {40, 0}, {88, 88}));
    // The marks lie on top of each other, and their index is the league's number, by which the
    // screen picks the one to show.
    for (int i = 0; i < Leagues; ++i) {
        Image& mark = AddImage(marks, std::string(EnumName(static_cast<QLeague>(i))), Fill());
        // Without the atlas the mark has no picture but is still added, so the indices of the
        // later ones stay right.
        if (leagues)
            mark.SetSprite(leagues->GetSprite("league mark " + std::string(EnumName(static_cast<QLeague>(i)))));
        mark.GetGameObject().SetActive(false);
        hall.LeagueMarks.push_back(mark.GetGameObject());
    }
    GameObject& switcher = AddBox(header, "Division Switcher", At(Align::Left, {150, 0}, {420, 80}));
    hall.DeivisionSwitcher = switcher;
    AddButton(switcher, "Previous", At(Align::Left, {0, 0}, {70, 70}), "<", Theme::Secondary)
        .Clicked.Wire(&hall, &HallOfFameScreen::PrevDivision);
    hall.DivisionLabel = Label(switcher, "Division Label", At({0, 0}, {260, 60}), "", 30, Theme::Text, Align::Center);
    AddButton(switcher, "Next", At(Align::Right, {0, 0}, {70, 70}), ">", Theme::Secondary)
        .Clicked.Wire(&hall, &HallOfFameScreen::NextDivision);
    Label(header, "Slider Caption", At(Align::Right, {-20, 26}, {400, 32}), Term("MainMenu/HallOfFame/Progress"), 22,
          Theme::MutedText);
    hall.ProgressSlider = AddSlider(header, "Progress Slider", At(Align::Right, {-20, -14}, {400, 36}));
    // The slider only displays the rating; the player can't drag it.
    hall.ProgressSlider->SetInteractable(false);

    // Has the same side margins as the list below, so the captions stand over their cells. The
    // header ends at 120 + 96 = 216 from the top, and this strip starts at 226.
    GameObject& columns = AddBox(screen, "Columns", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -226}, {-120, 44}});
    // Names and points are aligned left like their cells, the other captions are centred. The
    // names are compared as `string_view`, since `==` on two `const char*` would compare
    // addresses.
    for (const Column& column :
         {PlaceColumn, NameColumn, PointsColumn, GamesColumn, MedalsColumn, CountryColumn, StatusColumn})
        Label(columns, column.Name, At(Align::Left, {column.X, 0}, {column.Width, 40}), Term(column.Term), 20,
              Theme::MutedText,
              std::string_view(column.Name) == "Name" || std::string_view(column.Name) == "Points" ? Align::Left
                                                                                                   : Align::Center);

    VirtualList& list = AddList(screen, "List", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -140}, {-120, -310}});
    hall.Scroller = list;
    // Only this one row is furnished. The screen hands it to the list as the pattern whenever the
    // list asks for a cell.
    HallOfFameItemView& row = AddCellTemplate<HallOfFameItemView>(list);
    FurnishRow(row);
    hall.CellTemplate = row;
    return hall;
}

} // namespace qv::HallOfFameBuilder
