/*
 * Builds the score table screen in code: the animator and its clips, the tap lock, the card with
 * names, scrolling lines and podium, the picture capture and the buttons. `Build` creates the
 * objects and stores them in the fields of `ScoreListView` and `ScoreListTable`, which do the work
 * afterwards. Parts that appear later, such as the podium and the save button, are made inactive
 * here and switched on by those classes. The digit picture helpers stand apart from `Build` and
 * serve callers that need a `FloatView`.
 */
#include "gameend/scoretable/ScoreListScreen.h"

#include "platform/animation/AnimatedProperties.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Color Paper = Color::FromRgb(0xf6f1e4);
constexpr Color Ink = Color::FromRgb(0x23304a);
constexpr Color Muted = Color::FromRgb(0x6d7a90);
constexpr float NumberWidth = 70;
constexpr float ColumnWidth = 230;
constexpr float LineHeight = 38;

float ColumnX(int c) {
    return -NumberWidth / 2 + (c - 1) * ColumnWidth + NumberWidth / 2;
}

// The parameter names here must match the strings `ScoreListView` passes to `SetBool`, and the
// curves find their target by the name "Panel", so renaming either side alone breaks the opening
// and closing.
void AddClips(Animator& animator) {
    const auto keys = [](std::initializer_list<Keyframe> list) { return AnimationCurve(list); };
    animator.AddClip(AnimationClip("Closed").AddCurve("Panel", animated::Active(), keys({{0, 0}, {0.01f, 0}})));
    animator.AddClip(AnimationClip("Open")
                         .AddCurve("Panel", animated::Active(), keys({{0, 1}, {0.25f, 1}}))
                         .AddCurve("Panel", animated::Alpha(), keys({{0, 0}, {0.25f, 1}})));
    // The panel has to stay active while it fades, or the fade would not be seen. The two keys at
    // 0.2 make the switch to inactive a step at the end of the fade.
    animator.AddClip(AnimationClip("Closing")
                         .AddCurve("Panel", animated::Alpha(), keys({{0, 1}, {0.2f, 0}}))
                         .AddCurve("Panel", animated::Active(), keys({{0, 1}, {0.2f, 1}, {0.2f, 0}})));
    // Either parameter can open the screen, so closing requires both to be false; with one still
    // set, the panel stays open.
    const Animator::Condition closedAgain[] = {{"open", false}, {"open without blur", false}};
    animator.AddTransition({"Closed", "Open", {{"open", true}}});
    animator.AddTransition({"Closed", "Open", {{"open without blur", true}}});
    animator.AddTransition({"Closing", "Open", {{"open", true}}});
    animator.AddTransition({"Open", "Closing", {closedAgain[0], closedAgain[1]}});
    animator.AddTransition({"Closing", "Closed", {}, true});
    animator.AddTransition({"Open", "Closed", {{"hide immediately", true}}});
    animator.AddTransition({"Closing", "Closed", {{"hide immediately", true}}});
}

Text& AddCellLabel(Parent parent, std::string name, float x, float width, float size, Color ink) {
    return AddLabel(parent, std::move(name), At({x, 0}, {width, LineHeight}), {},
                    {.Size = size, .Ink = ink, .Shrink = true});
}

// Makes the line that `ScoreListTable::AddScoreLine` clones. The number label is centred at -345
// and 70 wide, so it ends at -310, just where the first cell begins.
ScoreLineView& AddLineTemplate(Parent parent) {
    auto& line = Add<ScoreLineView>(parent, "Line Template", Sized(NumberWidth + 3 * ColumnWidth, LineHeight));
    line.Container = line.GetGameObject();
    line.GamePhaseLabel = AddCellLabel(line, "Number", -1.5f * ColumnWidth, NumberWidth, 22, Muted);
    for (int c = 0; c < 3; ++c) {
        auto& point = Add<ScorePointView>(line, "Point " + std::to_string(c + 1),
                                          At({ColumnX(c) + NumberWidth / 2, 0}, {ColumnWidth, LineHeight}));
        point.Value = AddCellLabel(point, "Value", 0, ColumnWidth - 10, 24, Ink);
        line.ScorePoints[c] = point;
    }
    // The template itself stays hidden; each clone is activated after it is made.
    line.GetGameObject().SetActive(false);
    return line;
}

} // namespace

// Registers twelve sets, each with the plain picture at index 0 and the gold one at index 1. That
// order is what an image index passed to `GetSprite` selects, so swapping the two would swap the
// colours.
SpriteArraysDictionary& ScoreListScreen::AddDigitSprites(Parent parent) {
    auto& sprites = Add<SpriteArraysDictionary>(parent, "Digit Pictures", Sized(0, 0));
    std::vector<std::string> names = {"p_zpt", "minus"};
    for (int digit = 0; digit <= 9; ++digit)
        names.push_back("p_" + std::to_string(digit));
    for (const std::string& name : names)
        sprites.SpriteArrays.push_back({name, {GetSprite(name), GetSprite(name + " gold")}});
    return sprites;
}

FloatView& ScoreListScreen::AddFloatView(Parent parent, std::string name, const Place& place,
                                         SpriteArraysDictionary& sprites) {
    auto& view = Add<FloatView>(parent, std::move(name), place);
    view.Sprites = sprites;
    // Pointers to the fields let one loop fill them in order, so the image called "num0" lands in
    // `num0`, and so on.
    Ref<Image>* images[] = {&view.num0, &view.num1, &view.num2, &view.num3, &view.num4, &view.num5};
    for (int i = 0; i < 6; ++i) {
        Image& image = AddImage(view, "num" + std::to_string(i), Sized(16, 24), {}, Color::White());
        image.GetGameObject().SetActive(false);
        *images[i] = image;
    }
    return view;
}

ScoreListView& ScoreListScreen::Build(Parent parent, Camera* camera) {
    auto& view = Add<ScoreListView>(parent, "Score Table");
    // The animator sits on the view's own object, with "Panel" as a direct child, which is how the
    // clips address it.
    auto& animator = view.GetGameObject().AddComponent<Animator>();
    AddClips(animator);
    view.Animator = animator;
    // Transparent at alpha 0, yet it still catches taps over the whole view because
    // `RaycastTarget` is on. The view switches it on when it opens and off when it closes.
    Image& lock = AddImage(view, "Game Lock", Fill(), {}, {1, 1, 1, 0});
    lock.RaycastTarget = true;
    lock.GetGameObject().SetActive(false);
    view.GameLock = lock.GetGameObject();

    GameObject& panel = AddBox(view, "Panel");
    // Gives the panel one alpha for everything inside it, which the Alpha curves fade.
    panel.AddComponent<CanvasGroup>();
    AddBackdrop(panel, "Dimming");
    panel.SetActive(false);
    Image& card = AddPanel(panel, "Card", At({}, {1120, 700}), Paper);
    auto& table = Add<ScoreListTable>(card, "Table");
    view.Table = table;
    GameObject& end = AddPanel(table, "End Background", Fill(Insets::All(8)), Color::FromRgb(0xeadfc2)).GetGameObject();
    end.SetActive(false);
    table.BackgroundEndOfGame = end;

    GameObject& in = AddBox(table, "Table In", At({}, {NumberWidth + 3 * ColumnWidth, 640}));
    table.ContainerIn = in.GetRectTransform();
    table.GameId = AddLabel(in, "Game Id", At(Align::Top, {0, -20}, {500, 30}), {}, {.Size = 20, .Ink = Muted});
    for (int c = 0; c < 3; ++c) {
        Text& name = AddLabel(in, "Name " + std::to_string(c + 1),
                              At(Align::Top, {ColumnX(c) + NumberWidth / 2, -60}, {ColumnWidth - 10, 36}), {},
                              {.Size = 26, .Ink = Ink, .Font = Theme::BoldFont, .Shrink = true});
        // Usernames are written here, so tags in a name are shown as typed and not read as markup.
        name.RichText = false;
        table.Names[c] = name;
    }
    // The lines fill the area under the names; the places take its top 74 units at the end of the game.
    GameObject& area = AddBox(in, "Lines Area", Fill(Insets{0, 60, 0, 90}));
    // Stretched over the area with its pivot at the top, which `ScoreListView::SetPodium` relies
    // on when it lowers the top edge and keeps the bottom one in place.
    GameObject& viewport = AddBox(area, "Viewport", {Align::BottomLeft, Align::TopRight, Align::Top, {}, {}});
    view.ViewPort = viewport.GetRectTransform();
    ScrollView& scroll = AddScrollView(viewport, "Scroll", Fill());
    view.ScrollRect = scroll;
    table.Root = scroll.Content;
    // The template is a child of the table box and not of the scrolled content, so it takes no
    // place among the lines.
    table.ScoreLineTemplate = AddLineTemplate(in);

    GameObject& podium = AddBox(area, "Podium", Strip(Align::Top, 70, 0));
    podium.SetActive(false);
    table.Podium = podium;
    for (int c = 0; c < 3; ++c) {
        const float x = ColumnX(c) + NumberWidth / 2;
        table.PlaceNumbers[c] =
            AddImage(podium, "Place " + std::to_string(c + 1), At({x - 70, 0}, {56, 56}), {}, Color::White());
        Text& name = AddLabel(podium, "Place Name " + std::to_string(c + 1), At({x + 10, 12}, {110, 28}), {},
                              {.Size = 20, .Ink = Ink, .Shrink = true});
        name.RichText = false;
        table.PlaceNames[c] = name;
    }
    // The order matters: place 1 must be at index 0, since `SetPodium` reads index `place - 1`.
    for (int place = 1; place <= 3; ++place)
        table.PlaceSprites.push_back(GetSprite("place " + std::to_string(place)));

    auto& shots = Add<HiResScreenShots>(view, "Picture", Sized(0, 0));
    shots.cameraForScrenShots = camera;
    // `ScoreListView` reaches the capture through this field, both to subscribe to `Saved` and to
    // take the picture.
    table.HiResScreenShots = shots;

    GameObject& buttons = AddRow(card, "Buttons", Strip(Align::Bottom, 64, 20), 20).GetGameObject();
    Button& save = AddButton(buttons, "Save", Sized(220, 60), Term("GamePlay/ScoreTable/SavePicture"));
    save.Clicked.Wire(&view, &ScoreListView::SavePicture);
    // One button stands in both lists: the first is switched with the end-of-game buttons, the
    // second is hidden once a picture is saved.
    view.SaveScrenshotButton = {save.GetGameObject()};
    view.SaveScrenshotRealButton = {save.GetGameObject()};
    save.GetGameObject().SetActive(false);
    Button& eat = AddButton(buttons, "Eat", Sized(220, 60), Term("GamePlay/ScoreTable/EatScore"), Theme::Secondary);
    eat.Clicked.Wire(&view, &ScoreListView::EatScore);
    view.EatScoreButton = {eat.GetGameObject()};
    eat.GetGameObject().SetActive(false);
    AddButton(buttons, "Close", Sized(220, 60), Term("GamePlay/ScoreTable/Close"), Theme::Secondary)
        .Clicked.Wire(&view, &ScoreListView::Hide);
    return view;
}

} // namespace qv
