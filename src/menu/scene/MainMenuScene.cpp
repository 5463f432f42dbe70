/*
 * Builds the main menu in code: canvas, screens, tabs, popups and the wiring between them.
 * Register ties the build function to the scene's name, and BuildScene then runs the builders in a
 * fixed order. Each builder creates its screen under the shared canvas and stores it in the
 * MenuAnimator, whose methods the navigation buttons call. Later steps read what earlier ones
 * stored or look objects up by name, and later siblings lie over earlier ones, so the order of
 * calls matters both for the wiring and for the picture.
 */
#include "menu/scene/MainMenuScene.h"

#include "accounts/authorization/MenuAuthListener.h"
#include "accounts/scenes/MenuSignIn.h"
#include "accounts/session/SessionChecker.h"
#include "core/art/GameArt.h"
#include "core/feedback/SceneDLCManager.h"
#include "core/images/AvatarPicture.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/SceneNames.h"
#include "core/text/widgets/SameTextSize.h"
#include "menu/halloffame/HallOfFameBuilder.h"
#include "menu/home/HomeScreen.h"
#include "menu/loading/LoadingScreenLogic.h"
#include "menu/loading/LoadingScreenTemplate.h"
#include "menu/loading/MenuSceneLoaded.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/navigation/ProfileMover.h"
#include "menu/navigation/SplashScreenEvents.h"
#include "menu/notifications/NotificationsScene.h"
#include "menu/rewards/RewardsScene.h"
#include "menu/rooms/RoomScreens.h"
#include "menu/scene/MenuPopups.h"
#include "menu/selectgame/RatingGameStart.h"
#include "menu/selectgame/RecoverGameButton.h"
#include "menu/selectgame/SelectGameAnimations.h"
#include "menu/selectgame/SelectGameView.h"
#include "menu/settings/SendLocalization.h"
#include "menu/singleplayer/PickBotDropDown.h"
#include "menu/singleplayer/SingleplayerPrepare.h"
#include "menu/singleplayer/SingleplayerTab.h"
#include "menu/waiting/WaitingScreens.h"
#include "platform/Engine.h"
#include "platform/animation/AnimatedProperties.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneManager.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"

#include <string>

namespace qv::MainMenuScene {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr float TabHeader = 190;
constexpr float TabWidth = 880;
// Height of a tab's sliding button panel. The rating rows' offsets in BuildSelectGame are laid out
// to fit it.
constexpr float ButtonPanel = 272;
constexpr Vector2 SmallButton{240, 72};
constexpr Vector2 BackButton{72, 72};
constexpr float SplashFadeIn = 0.5f;
// A time on the clip, not a duration: the title is fully visible from 0.5 to 1.5 s, so it stays
// for one second.
constexpr float SplashShown = 1.5f;
constexpr float SplashFadeOut = 0.3f;

// The cached name and chips of the user in the mini-profile strip, until the profile block draws it.
class CachedProfileView : public Component {
public:
    Ref<Text> Name;
    Ref<Text> Chips;

protected:
    // Reads the stored user rating, so the strip has something to show without waiting for an
    // answer from the back end.
    void OnEnable() override {
        const UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
        const UserRating user = preferences.GetUserRating();
        if (Name)
            Name->SetText(user.Username());
        if (Chips)
            Chips->SetText(std::to_string(user.Chips()));
    }
};

// What the builders share. BuildScene fills both pointers before the first builder runs, as the
// builders use them unchecked.
struct Scene {
    platform::Canvas* Root = nullptr;
    LoadingScreenLogic* Loading = nullptr;
};

// Creates a screen that fills its parent. The home screen and the mini-profile start active; the
// other screens built through this start hidden and wait for a menu move.
RectTransform& Screen(Parent parent, std::string name, bool active) {
    GameObject& screen = AddBox(parent, std::move(name), Fill());
    screen.SetActive(active);
    return *screen.GetRectTransform();
}

// An arrow that points back, to the left.
Button& AddBackArrow(Parent parent, std::string name, const Place& place) {
    Button& back = AddIconButton(parent, std::move(name), place, WidgetSprites::Arrow, Theme::Text);
    // Turned about its centre.
    RectTransform& rect = *back.GetRectTransform();
    // Moving the pivot alone would shift the button, so its position is corrected by the same
    // share of its size. With a pivot at the top left, (0, 1), and a size of 72 by 72, the shift
    // is (0.5, -0.5) and the position (30, -24) becomes (66, -60), the centre of the same square.
    const Vector2 shift = Vector2{0.5f - rect.Pivot.x, 0.5f - rect.Pivot.y};
    rect.AnchoredPosition = rect.AnchoredPosition + Vector2{shift.x * rect.SizeDelta.x, shift.y * rect.SizeDelta.y};
    rect.Pivot = {0.5f, 0.5f};
    back.GetTransform().SetLocalEulerAngles({0, 0, -90});
    return back;
}

// A screen's title and its back arrow at the top.
Button& AddHeader(RectTransform& screen, const std::string& title) {
    // Returns the back button unwired, because each screen leads back to a different place.
    AddLabel(screen, "Title", At(Align::Top, {0, -60}, {800, 70}), Term(title), TitleStyle());
    return AddBackArrow(screen, "Back", At(Align::TopLeft, {30, -24}, BackButton));
}

Text& AddCaption(Parent parent, std::string name, const Place& place, const Caption& caption, float size = 26,
                 Color ink = Theme::Text) {
    return AddLabel(parent, std::move(name), place, caption, {.Size = size, .Ink = ink, .Shrink = true});
}

// The splash's title fades in and stays a moment, then the clip's last event sends the splash away; hidden, the title
// fades out as the splash slides off.
void AddSplashClips(Animator& splash) {
    const auto keys = [](std::initializer_list<Keyframe> list) { return AnimationCurve(list); };
    // The curves name the child they animate, so "Title" has to match the label that BuildSplash
    // creates.
    splash.AddClip(AnimationClip("Splash")
                       .AddCurve("Title", animated::Alpha(), keys({{0, 0}, {SplashFadeIn, 1}, {SplashShown, 1}}))
                       .AddCurve("Title", animated::Scale(), keys({{0, 0.9f}, {SplashFadeIn, 1}}))
                       .AddEvent(SplashShown, "HideSplashScreen"));
    splash.AddClip(AnimationClip("Hidden").AddCurve("Title", animated::Alpha(), keys({{0, 1}, {SplashFadeOut, 0}})));
    // The two transitions mirror each other on one flag, so clearing "hidden" plays the splash
    // from its first clip again.
    splash.AddTransition({"Splash", "Hidden", {{"hidden", true}}});
    splash.AddTransition({"Hidden", "Splash", {{"hidden", false}}});
}

void BuildSplash(Scene& scene, MenuAnimator& animator) {
    RectTransform& splash = Screen(*scene.Root, "Splash Screen", false);
    AddBackdrop(splash, "Image", Theme::Background);
    Text& title = AddLabel(splash, "Title", At({0, 0}, {900, 100}), Term("Menu/Splash/Title"),
                           {.Size = 64, .Ink = Theme::Gold, .Font = Theme::BoldFont});
    title.GetGameObject().AddComponent<CanvasGroup>();
    animator.SplashScreen = splash;
    auto& clips = splash.GetGameObject().AddComponent<Animator>();
    AddSplashClips(clips);
    animator.SplashScreenAnimator = clips;
    // Sits on the same object as the Animator and gets the menu's animator, linking the clip's
    // closing event to the menu's navigation.
    splash.GetGameObject().AddComponent<SplashScreenEvents>().MenuAnimator = animator;
}

void BuildHallOfFame(Scene& scene, MenuAnimator& animator) {
    RectTransform& hall = Screen(*scene.Root, "Hall Of Fame", false);
    AddBackdrop(hall, "Background", Theme::Background);
    // Goes back to the profile, since the hall of fame opens from there by ProfileToHallOfFame.
    AddHeader(hall, "Menu/HallOfFame/Title").Clicked.Wire(&animator, &MenuAnimator::HallOfFameToProfile);
    HallOfFameBuilder::Build(hall);
    animator.HallOfFame = hall;
}

void BuildHome(Scene& scene, MenuAnimator& animator) {
    RectTransform& home = Screen(*scene.Root, "Home", true);
    auto& screen = home.GetGameObject().AddComponent<HomeScreen>();
    // Anchored to the right edge over the full height, 760 wide and 40 in from the side.
    GameObject& container = AddBox(home, "Container", {{1, 0}, {1, 1}, {1, 0.5f}, {-40, 0}, {760, 0}});
    screen.Container = container.GetRectTransform();
    AddLabel(container, "Logo", At(Align::Top, {0, -70}, {700, 110}), Term("Menu/Splash/Title"),
             {.Size = 72, .Ink = Theme::Gold, .Font = Theme::BoldFont, .Shrink = true});
    auto& lines = AddColumn(container, "Labels", At(Align::Top, {0, -200}, {700, 170}), 10);
    screen.Label1 = AddCaption(lines, "Label1", Sized(700, 48), Term("Menu/Home/Label1"));
    screen.Label2 = AddCaption(lines, "Label2", Sized(700, 48), Term("Menu/Home/Label2"));
    screen.Label3 = AddCaption(lines, "Label3", Sized(700, 48), Term("Menu/Home/Label3"));

    Button& start = AddButton(container, "Start", At(Align::Bottom, {0, 220}, {420, 100}), Term("Menu/Home/Start"));
    // Two listeners on one button: the first reports the click and the second moves to the game
    // selection.
    start.Clicked.Wire(&screen, &HomeScreen::SendStartGameButtonClickEvent);
    start.Clicked.Wire(&animator, &MenuAnimator::MainMenuToSelectGame);

    // Wired by the screens they open.
    auto& row = AddRow(container, "Buttons", At(Align::Bottom, {0, 90}, {700, 80}), 24);
    // Each name serves as the object's name and as the end of its term, as in "Menu/Home/Tops".
    // WireHomeButtons finds the buttons by these names, so a change here needs one there too.
    for (const char* name : {"Tops", "Hall Of Fame", "Settings"})
        AddButton(row, name, Sized(210, 72), Term(std::string("Menu/Home/") + name), Theme::Secondary);
    // Also the buttons that the friends add.
    SameTextSize::ForButtonsIn(row.GetGameObject(), Theme::TextSize, Theme::TextSize / 2);

    // A child of the canvas and not of the home screen, so it does not move or hide along with it;
    // the animator gets it separately.
    Button& help = AddButton(*scene.Root, "Help", At(Align::BottomRight, {-30, 10}, {64, 64}), "?", Theme::Secondary);
    animator.MenuHelpButton = help.GetGameObject();
    animator.Home = home;
}

// One tab: a header that opens it and, behind the header, the panel of buttons that slides out of it.
struct Tab {
    RectTransform* Rect;
    GameObject* Header;
    GameObject* Panel;
    GameObject* Arrow;
    GameObject* Cross;
};

// Builds a tab in its closed state and returns the parts that SelectGameAnimations moves or
// switches. The index only makes the name unique; every tab is created at the same offset from the
// top.
Tab AddTab(Parent tabs, int index, const std::string& term, Color color) {
    const std::string name = "Tab" + std::to_string(index);
    GameObject& tab = AddBox(tabs, name, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -48}, {0, TabHeader}});
    // The mask's upper edge is the tab's own. The panel's pivot is at its bottom and lies 22 below
    // that edge, so of its 272 units 250 stick out above the mask and are cut off, and the rest is
    // behind the header. Sliding the panel down reveals it.
    GameObject& clip = AddBox(tab, "Clip", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-24, 700}});
    clip.AddComponent<Mask>();
    Image& panel = AddPanel(clip, "HideButtons", {{0, 1}, {1, 1}, {0.5f, 0}, {0, -22}, {0, ButtonPanel}},
                            Theme::Panel.WithAlpha(0.96f));
    // Added after the clip so that it is drawn over the panel sliding out from behind it.
    Image& header = AddPanel(tab, "Header", Fill(), color);
    // BuildSelectGame fetches this Button from the header to wire the tab's switch.
    MakeButton(header);
    AddLabel(header, "Title", At(Align::Left, {40, 30}, {520, 60}), Term(term),
             {.Size = 36, .Alignment = Align::Left, .Font = Theme::BoldFont});
    GameObject& arrow =
        AddImage(header, "Arrow", At(Align::Right, {-36, 0}, {48, 48}), WidgetSprites::Arrow).GetGameObject();
    GameObject& cross =
        AddImage(header, "Cross", At(Align::Right, {-36, 0}, {44, 44}), WidgetSprites::Close).GetGameObject();
    // A closed tab shows the arrow; the cross is for the open one.
    cross.SetActive(false);
    return {tab.GetRectTransform(), &header.GetGameObject(), &panel.GetGameObject(), &arrow, &cross};
}

// Adds a caption with a number beside it and returns the number's label, which reads "0" until its
// owner writes to it.
Text& AddCount(GameObject& header, std::string name) {
    AddCaption(header, name + " Caption", At(Align::Left, {40, -36}, {300, 40}), Term("Menu/SelectGame/Online"), 24,
               Theme::MutedText)
        .Alignment = Align::Left;
    return AddCaption(header, std::move(name), At(Align::Left, {250, -36}, {120, 40}), "0", 24, Theme::Gold);
}

// A rating game's row: its stake, its rating value and its start button.
Button& AddRatingRow(Parent panel, const std::string& name, float y, const std::string& term, Ref<Text>& chips,
                     Ref<Text>& rating) {
    // Stretches over the panel's width less 60. The tab's 880 less the clip's 24 gives 856, so a
    // row is 796 wide.
    GameObject& row = AddBox(panel, name, {{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {-60, 100}});
    // The columns end before the button.
    AddCaption(row, "Name", At(Align::Left, {20, 0}, {240, 60}), Term(term), 30).Alignment = Align::Left;
    AddCaption(row, "Chips Caption", At(Align::Left, {270, 18}, {150, 36}), Term("Menu/SelectGame/Bet"), 22,
               Theme::MutedText);
    // The chips and rating labels go out through the reference parameters and read "-" until the
    // view fills them in.
    chips = AddCaption(row, "Chips", At(Align::Left, {270, -18}, {150, 40}), "-", 28, Theme::Gold);
    AddCaption(row, "Rating Caption", At(Align::Left, {425, 18}, {150, 36}), Term("Menu/SelectGame/Rating"), 22,
               Theme::MutedText);
    // This column ends at 425 + 150 = 575, and the button starts at 796 - 10 - 200 = 586, which
    // leaves 11 units between them.
    rating = AddCaption(row, "Rating", At(Align::Left, {425, -18}, {150, 40}), "-", 28, Theme::Gold);
    return AddButton(row, "Play", At(Align::Right, {-10, 0}, {200, 76}), Term("Menu/SelectGame/Play"));
}

void BuildSelectGame(Scene& scene, MenuAnimator& animator) {
    RectTransform& select = Screen(*scene.Root, "Select Game", false);
    auto& view = select.GetGameObject().AddComponent<SelectGameView>();
    auto& tabs = select.GetGameObject().AddComponent<SelectGameAnimations>();
    auto& rating = select.GetGameObject().AddComponent<RatingGameStart>();
    rating.MenuAnimator = animator;

    // Starts 12 units beyond the mini-profile's width, so the strip does not cover it.
    Button& back = AddBackArrow(select, "ArrowBack", At(Align::TopLeft, {MiniProfileWidth + 12, -28}, {64, 64}));
    back.Clicked.Wire(&animator, &MenuAnimator::SelectGameToMainMenu);
    tabs.ArrowBack = back.GetGameObject();

    GameObject& area = AddBox(select, "Tabs", {{1, 0}, {1, 1}, {1, 0.5f}, {-40, 0}, {TabWidth, 0}});
    const Tab tab1 = AddTab(area, 1, "Menu/SelectGame/Rating/Title", Color::FromRgb(0x2c5d8f));
    const Tab tab2 = AddTab(area, 2, "Menu/SelectGame/Rooms/Title", Color::FromRgb(0x6a4a8c));
    const Tab tab3 = AddTab(area, 3, "Menu/SelectGame/Single/Title", Color::FromRgb(0x2f7a57));
    // The three tabs still share one position here; their rects are handed over so that the
    // animations can place them.
    tabs.Tab1 = tab1.Rect, tabs.Tab2 = tab2.Rect, tabs.Tab3 = tab3.Rect;
    tabs.Tab1Arrow = tab1.Arrow, tabs.Tab2Arrow = tab2.Arrow, tabs.Tab3Arrow = tab3.Arrow;
    tabs.Tab1Cross = tab1.Cross, tabs.Tab2Cross = tab2.Cross, tabs.Tab3Cross = tab3.Cross;
    tabs.Tab1HideButtons = tab1.Panel->GetRectTransform();
    tabs.Tab2HideButtons = tab2.Panel->GetRectTransform();
    tabs.Tab3HideButtons = tab3.Panel->GetRectTransform();
    // Works because AddTab made a button of each header; the result is used unchecked.
    tab1.Header->GetComponent<Button>()->Clicked.Wire(&tabs, &SelectGameAnimations::SwitchTab1);
    tab2.Header->GetComponent<Button>()->Clicked.Wire(&tabs, &SelectGameAnimations::SwitchTab2);
    tab3.Header->GetComponent<Button>()->Clicked.Wire(&tabs, &SelectGameAnimations::SwitchTab3);

    // Rating games: full and short, or the resume button over both.
    view.RatingGamesOnline = AddCount(*tab1.Header, "RatingGamesOnline");
    // Rows are 100 high and placed from the panel's bottom: the short game takes 30 to 130 and the
    // full game 142 to 242, which leaves 30 free at the top of the 272.
    view.RegularGame =
        AddRatingRow(*tab1.Panel, "Full", 142, "Menu/SelectGame/Rating/Full", view.RatingChipsBet, view.RatingValue);
    view.ShortGame = AddRatingRow(*tab1.Panel, "Short", 30, "Menu/SelectGame/Rating/Short", view.RatingShortChipsBet,
                                  view.RatingShortValue);
    view.RegularGame->Clicked.Wire(&rating, &RatingGameStart::PrepareRegularGame);
    view.ShortGame->Clicked.Wire(&rating, &RatingGameStart::PrepareShortGame);
    // Added after the rows and therefore over them, it spans 86 to 236 and so blocks most of both
    // play buttons while it is active.
    Button& resume = AddButton(*tab1.Panel, "Resume", At(Align::Bottom, {0, 86}, {620, 150}),
                               Term("Menu/SelectGame/Rating/Resume"), Theme::Gold);
    auto& recover = resume.GetGameObject().AddComponent<RecoverGameButton>();
    recover.LoadingScreenWithoutLoading = scene.Loading;
    resume.Clicked.Wire(&recover, &RecoverGameButton::RecoverGame);
    // Hidden at first, so that the two rows can be used.
    resume.GetGameObject().SetActive(false);
    view.RatingGameRecover = recover;

    // Free rooms.
    view.RoomsOnline = AddCount(*tab2.Header, "RoomsOnline");
    auto& roomButtons = AddRow(*tab2.Panel, "Buttons", Fill(Insets::All(30)), 40);
    // Only the buttons are made here; where they lead is left to the room screens.
    RoomScreens::WireRoomMenu(
        AddButton(roomButtons, "Create", Sized(300, 90), Term("Menu/SelectGame/Rooms/Create"), Theme::Secondary),
        AddButton(roomButtons, "Find", Sized(300, 90), Term("Menu/SelectGame/Rooms/Find"), Theme::Secondary), animator);

    // Single player.
    auto& single = tab3.Rect->GetGameObject().AddComponent<SingleplayerTab>();
    single.MenuAnimator = animator;
    // Copies the pointer, so the loading screen has to exist before this builder runs.
    single.LoadingScreen = scene.Loading;
    auto& singleButtons = AddRow(*tab3.Panel, "Buttons", Fill(Insets::All(30)), 40);
    AddButton(singleButtons, "New", Sized(300, 90), Term("Menu/SelectGame/Single/New"))
        .Clicked.Wire(&single, &SingleplayerTab::NewGame);
    single.ContinueButton =
        AddButton(singleButtons, "Continue", Sized(300, 90), Term("Menu/SelectGame/Single/Continue"), Theme::Secondary);
    single.ContinueButton->Clicked.Wire(&single, &SingleplayerTab::ContinueGame);

    // BuildScene reads this again to find the RatingGameStart, so it must be set before the
    // MenuSceneLoaded part.
    animator.SelectGame = select;
    animator.SelectGameAnimations = tabs;
}

// A rule row: its name and its value, which a tap switches.
Text& AddRule(Parent column, SingleplayerPrepare& prepare, const char* name, void (SingleplayerPrepare::*change)()) {
    // The button gets an empty caption because the row carries two labels of its own. The value's
    // label is returned for SingleplayerPrepare to write, and the member pointer says which rule a
    // tap changes.
    Button& row = AddButton(column, name, Sized(760, 64), "", Theme::Panel);
    AddCaption(row, "Name", At(Align::Left, {30, 0}, {400, 50}), Term(std::string("Menu/Singleplayer/") + name), 28)
        .Alignment = Align::Left;
    row.Clicked.Wire(&prepare, change);
    Text& value = AddCaption(row, "Value", At(Align::Right, {-30, 0}, {300, 50}), "", 28);
    value.Alignment = Align::Right;
    return value;
}

// While a picker's list is open, the item that shows the chosen value stands out and carries a check.
class ChosenItemMark : public Component {
public:
    Ref<Text> Current;
    // Faces and Checks run in parallel: entry i of both belongs to the same item, so they must
    // grow together.
    std::vector<Ref<Image>> Faces;
    std::vector<Ref<GameObject>> Checks;

protected:
    // Compares texts in every late update, so the mark follows a new choice without being told
    // about it. It also means that two items with the same text would both be marked.
    void LateUpdate() override {
        for (std::size_t i = 0; i < Faces.size(); ++i) {
            const Text* label = Faces[i] ? Faces[i]->GetGameObject().Find("Label")->GetComponent<Text>() : nullptr;
            const bool chosen = label && Current && label->GetText() == Current->GetText();
            if (Faces[i])
                Faces[i]->SetColor(chosen ? Theme::Secondary : Theme::Panel);
            if (Checks[i])
                Checks[i]->SetActive(chosen);
        }
    }
};

// Builds a field, a backdrop and a list of items. The backdrop and the list are children of the
// parent and not of the field, so the backdrop can cover the whole screen, and the list is added
// last to lie over it. The caller wires the items, as only it knows their values.
PickBotDropDown& AddPicker(Parent parent, const char* name, float x, std::initializer_list<const char*> items) {
    auto& picker = Add<PickBotDropDown>(parent, name, At(Align::Top, {x, -150}, {340, 64}));
    Button& face = AddButton(picker, "Current", Fill(), "", Theme::Secondary);
    face.Clicked.Wire(&picker, &PickBotDropDown::ShowItems);
    picker.CurrentTypeLabel = face.GetGameObject().Find("Label")->GetComponent<Text>();
    // A field that opens a list.
    face.GetGameObject().Find("Label")->GetRectTransform()->SetOffsets({20, 4}, {-56, -4});
    // The label above keeps 56 units free on the right; the arrow needs 18 + 28 = 46 of them.
    AddImage(face, "Arrow", At(Align::Right, {-18, 2}, {28, 28}), WidgetSprites::Arrow, Theme::Text);
    Image& blackout = AddBackdrop(parent, std::string(name) + " Blackout", Color::Black().WithAlpha(0.3f));
    MakeButton(blackout).Clicked.Wire(&picker, &PickBotDropDown::HideItems);
    picker.Blackout = blackout.GetGameObject();
    // Allows 72 for each item, 68 for the button and 4 for the gap: three items need 3 * 68 + 2 *
    // 4 = 212 of the 216.
    auto& list =
        AddColumn(parent, std::string(name) + " Items", At(Align::Top, {x, -220}, {340, 72.0f * items.size()}), 4);
    picker.Items = list.GetGameObject();
    auto& mark = list.GetGameObject().AddComponent<ChosenItemMark>();
    mark.Current = picker.CurrentTypeLabel;
    for (const std::string item : items) {
        // The object is named after the term's last part: "Common/Bot/Type/easy" gives "easy".
        // Without a slash, rfind returns npos, adding 1 wraps to 0, and the whole term is used.
        Button& choice = AddButton(list, item.substr(item.rfind('/') + 1), Sized(340, 68), Term(item), Theme::Panel);
        mark.Faces.push_back(choice.GetGameObject().GetComponent<Image>());
        mark.Checks.push_back(
            &AddImage(choice, "Check", At(Align::Left, {18, 2}, {30, 30}), WidgetSprites::Check, Theme::Gold)
                 .GetGameObject());
    }
    return picker;
}

void BuildSingleplayer(Scene& scene, MenuAnimator& animator) {
    RectTransform& setup = Screen(*scene.Root, "Singleplayer", false);
    AddBackdrop(setup, "Background", Theme::Background);
    AddHeader(setup, "Menu/Singleplayer/Title").Clicked.Wire(&animator, &MenuAnimator::SingleplayerToSelectGame);
    auto& prepare = setup.GetGameObject().AddComponent<SingleplayerPrepare>();
    prepare.LoadingScreenWithoutLoading = scene.Loading;
    prepare.GoldenColor = Theme::Gold;
    prepare.WhiteColor = Theme::Text;

    // Five rows of 64 with gaps of 8 take 352 of the 360.
    auto& rules = AddColumn(setup, "Rules", At(Align::Top, {0, -230}, {760, 5 * 72}), 8);
    prepare.GoldenRoundsValue = AddRule(rules, prepare, "GoldenRound", &SingleplayerPrepare::SwitchGoldenRounds);
    prepare.AceMarriageValue = AddRule(rules, prepare, "AceMarriage", &SingleplayerPrepare::SwitchAceMarriage);
    prepare.AutoFallValue = AddRule(rules, prepare, "AutoFall555", &SingleplayerPrepare::SwitchAutoFall555);
    prepare.BidsTypeValue = AddRule(rules, prepare, "BidsStep5", &SingleplayerPrepare::SwitchBidsStep5);
    prepare.Win1001Value = AddRule(rules, prepare, "Win1001", &SingleplayerPrepare::SwitchWin1001);

    auto& start = AddRow(setup, "Buttons", At(Align::Bottom, {0, 50}, {700, 96}), 40);
    AddButton(start, "Start", Sized(320, 90), Term("Menu/Singleplayer/Start"))
        .Clicked.Wire(&prepare, &SingleplayerPrepare::StartGame);
    AddButton(start, "Continue", Sized(320, 90), Term("Menu/SelectGame/Single/Continue"), Theme::Secondary)
        .Clicked.Wire(&prepare, &SingleplayerPrepare::ContinueGame);

    // Added after the rules and the start buttons, so that the open list lies over them.
    PickBotDropDown& bots = AddPicker(
        setup, "Bot Picker", -190, {"Common/Bot/Type/easy", "Common/Bot/Type/master", "Common/Bot/Type/professional"});
    bots.BotPicker = true;
    // Must stay in the order of the terms above, because item i is wired to types[i]. The lambda
    // captures the value itself, so it outlives this local array.
    const BotType types[] = {BotType::easy, BotType::master, BotType::professional};
    for (int i = 0; i < 3; ++i)
        bots.Items->GetChild(i)->GetComponent<Button>()->Clicked.Wire(
            &bots, [type = types[i]](PickBotDropDown& self) { self.PickBot(type); });
    PickBotDropDown& kind =
        AddPicker(setup, "Game Type Picker", 190, {"Common/GameType/Full", "Common/GameType/Short"});
    kind.GameTypePicker = true;
    // The items pass the opposite of what they show, as the picker negates it.
    kind.Items->GetChild(0)->GetComponent<Button>()->Clicked.Wire(&kind,
                                                                  [](PickBotDropDown& self) { self.PickShort(true); });
    kind.Items->GetChild(1)->GetComponent<Button>()->Clicked.Wire(&kind,
                                                                  [](PickBotDropDown& self) { self.PickShort(false); });
    animator.Singleplayer = setup;
}

// Gives the row where the sign-in providers' link buttons go.
Transform& BuildMiniProfile(Scene& scene, MenuAnimator& animator) {
    // Starts active, unlike the screens that wait for a move. The page leaves MiniProfileWidth
    // free on its right, and the strip fills exactly that space.
    RectTransform& panel = Screen(*scene.Root, "User Profile", true);
    auto& mover = panel.GetGameObject().AddComponent<ProfileMover>();
    mover.Container = panel;

    // The open panel: the profile's page, left of the strip.
    Image& page = AddPanel(panel, "Page", Fill(Insets{0, 0, MiniProfileWidth, 0}), Theme::Panel);
    AddLabel(page, "Title", At(Align::Top, {0, -60}, {700, 70}), Term("Menu/Profile/Title"), TitleStyle());
    auto& links = AddRow(page, "Link Buttons", At(Align::Bottom, {0, 60}, {700, 90}), 24);

    Image& strip = AddPanel(panel, "Strip", Strip(Align::Right, MiniProfileWidth), Color::FromRgb(0x17283b));
    auto& cached = strip.GetGameObject().AddComponent<CachedProfileView>();
    AvatarPicture::Add(strip, "Avatar", At(Align::Top, {0, -40}, {150, 150}));
    // The cached view writes these two labels; until then the name is empty and the chips read
    // "0".
    cached.Name = AddCaption(strip, "Name", At(Align::Top, {0, -210}, {280, 50}), "", 32);
    AddCaption(strip, "Chips Caption", At(Align::Top, {0, -270}, {280, 36}), Term("Menu/Profile/Chips"), 22,
               Theme::MutedText);
    cached.Chips = AddCaption(strip, "Chips", At(Align::Top, {0, -310}, {280, 46}), "0", 34, Theme::Gold);
    AddImage(strip, "Handle", At(Align::Right, {-8, 0}, {10, 120}), WidgetSprites::Track, Theme::MutedText);
    animator.UserProfile = panel;
    return links.GetGameObject().GetTransform();
}

void BuildBlackouts(Scene& scene, MenuAnimator& animator) {
    // Each pair joins an object's name to the animator's field for it, so one loop body serves
    // both.
    for (auto [name, field] : {std::pair{"Rooms Blackout", &MenuAnimator::RoomsBlackout},
                               std::pair{"Home Blackout", &MenuAnimator::HomeBlackout}}) {
        Image& blackout = AddBackdrop(*scene.Root, name, Color::Black().WithAlpha(0));
        // A transparent backdrop still covers what is beneath it, so it stays inactive until a
        // move needs it.
        blackout.GetGameObject().SetActive(false);
        animator.*field = blackout;
    }
}

// The home screen's settings and tops buttons open their popups; the hall of fame slides in over the mini-profile.
void WireHomeButtons(Canvas& canvas, PopupController& popups) {
    // Runs after the home screen is built: the path below has to exist, and the lookups are used
    // without a check.
    Add<SendLocalization>(canvas, "Send Localization");
    GameObject& row = *canvas.GetGameObject().Find("Home/Container/Buttons");
    row.Find("Settings")->GetComponent<Button>()->Clicked.Wire(&popups, [](PopupController& controller) {
        controller.ShowPopup(PopupType::Settings);
    });
    // BuildScene put the animator on the canvas object itself, which is why it can be fetched from
    // there.
    auto& animator = *canvas.GetGameObject().GetComponent<MenuAnimator>();
    row.Find("Hall Of Fame")->GetComponent<Button>()->Clicked.Wire(&animator, &MenuAnimator::ProfileToHallOfFame);
    row.Find("Tops")->GetComponent<Button>()->Clicked.Wire(
        &popups, [](PopupController& controller) { controller.ShowPopup(PopupType::Tops); });
}

void BuildScene() {
    AddCamera();
    Scene scene;
    Canvas& canvas = AddCanvas("Canvas");
    scene.Root = &canvas;
    // Comes before the builders, since several of them store this pointer in their components.
    scene.Loading = LoadingScreenTemplate::Instantiate();
    AddBackdrop(canvas, "Background", Theme::Background);

    auto& animator = canvas.GetGameObject().AddComponent<MenuAnimator>();
    // Set before the screens are built, so the animator and the layouts use the same strip width.
    animator.MiniProfileWidth = MiniProfileWidth;
    BuildHome(scene, animator);
    BuildSelectGame(scene, animator);
    WaitingScreens::BuildAutoRoom(*scene.Root, animator);
    BuildSingleplayer(scene, animator);
    RoomScreens::Build(*scene.Root, animator, scene.Loading);
    Transform& linkButtons = BuildMiniProfile(scene, animator);
    // Over the mini-profile, which it slides in over.
    BuildHallOfFame(scene, animator);
    BuildSplash(scene, animator);
    BuildBlackouts(scene, animator);

    // Needs the animator's SelectGame, so it comes after the game selection is built.
    auto& loaded = canvas.GetGameObject().AddComponent<MenuSceneLoaded>();
    loaded.MenuAnimator = animator;
    loaded.RatingGameStart = animator.SelectGame->GetGameObject().GetComponent<RatingGameStart>();

    // A root object of its own, so hiding the canvas does not switch it off.
    GameObject::Create("Session Checker").AddComponent<SessionChecker>();
    // One screen-wide blocker, hidden at first and shared by the authorization listener and the
    // sign-in. It is created after the screens and so covers them.
    GameObject& block = AddBackdrop(canvas, "Block Screen").GetGameObject();
    block.SetActive(false);
    Add<MenuAuthListener>(canvas, "Auth Listener").BlockScreen = block;

    // The popups come next because the room popups, the rewards, the home buttons and the sign-in
    // below all take this controller.
    PopupController& popups = MenuPopups::Build(canvas);
    RoomScreens::BuildPopups(popups);
    NotificationsScene::InstallInMenu(canvas, animator);
    RewardsScene::Install(canvas, popups);
    WireHomeButtons(canvas, popups);
    // Puts the providers' buttons into the row that BuildMiniProfile returned.
    accounts::InstallMenuSignIn(canvas, popups, block, linkButtons);
    // Avatar views reach this object through SceneDLCManager::Instance and take their league
    // frames from it.
    auto& frames = GameObject::Create("Scene DLC").AddComponent<SceneDLCManager>();
    frames.LeagueAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Leagues);
}

} // namespace

void Build() {
    BuildScene();
}

// Builds nothing yet: the scene manager gets the function to call for this scene's name. The
// loading screen's template is registered first, because BuildScene instantiates it.
void Register() {
    LoadingScreenTemplate::Register();
    Service<SceneManager>().Register(std::string(SceneNames::MainMenu), Build);
}

} // namespace qv::MainMenuScene
