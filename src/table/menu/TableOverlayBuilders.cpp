/*
 * Builds the in-game menu and the two table blocks out of UI primitives and wires their clicks.
 * Each public builder has two forms: one makes a root canvas and passes it on, the other fills a
 * given canvas and does the work. The menu's parts are stored in GameMenuAnimations, which does
 * the showing and hiding; the blocks share BuildBlock and are driven by animator parameters.
 * References are taken from the table at build time, so the fields read here must be set before
 * the builder runs.
 */
#include "table/menu/TableOverlayBuilders.h"

#include "core/popups/PopupController.h"
#include "core/selection/SelectionBuilders.h"
#include "platform/animation/AnimatedProperties.h"
#include "platform/ui/Builders.h"
#include "table/Quorvane.h"
#include "table/menu/AudioSetSettings.h"
#include "table/menu/CardsSortingsSettings.h"
#include "table/menu/GameChatSetSettings.h"
#include "table/menu/HapticSetSettings.h"
#include "table/menu/ScoreListSettings.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 RowLabelSize{300, 56};
constexpr Vector2 SwitchPlace{96, 52};
constexpr Vector2 SliderSize{200, 52};
constexpr Vector2 BackSize{320, 84};
constexpr float LabelX = -350;
constexpr float SwitchX = -120;
constexpr float SliderX = 36;
// The column of the score-list style, vibration and what other players may send.
constexpr float RightLabelX = 270;
constexpr float RightSwitchX = 470;
constexpr float BlockFade = 0.25f;

struct MenuButton {
    const char* Name;
    const char* Term;
    Color Face;
};

// The order is fixed by use: BuildGameMenu wires the clicks by index, and SlotY places the entries
// from top to bottom. Moving an entry here without moving its wiring gives a button the wrong
// action.
constexpr MenuButton MenuButtons[GameMenuAnimations::ButtonCount] = {
    {"Leave", "GamePlay/Menu/Leave", Theme::Danger},
    {"Settings", "GamePlay/Menu/Settings", Theme::Secondary},
    {"Store", "GamePlay/Menu/Store", Theme::Secondary},
    {"Back", "GamePlay/Menu/Back", Theme::Primary},
};

Text& AddRowLabel(Parent parent, std::string name, float y, const char* term) {
    return AddLabel(parent, std::move(name), At({LabelX, y}, RowLabelSize), Term(term),
                    {.Alignment = Align::Left, .Shrink = true});
}

SimpleIOSToggle& AddRowSwitch(Parent parent, std::string name, float y) {
    return AddSwitch(parent, std::move(name), At({SwitchX, y}, SwitchPlace));
}

// Relies on AddSwitch putting the Button on the same object as the toggle. The toggle itself has
// no click handler here; each row wires this button to its own component.
Button& SwitchButton(const SimpleIOSToggle& toggle) {
    return *toggle.GetComponent<Button>();
}

Text& AddRightLabel(Parent parent, std::string name, float y, const char* term) {
    return AddLabel(parent, std::move(name), At({RightLabelX, y}, {180, 56}), Term(term),
                    {.Alignment = Align::Left, .Shrink = true});
}

// The score-list style (rebuilding the table's list), vibration, and the chat and gift switches, which go to the
// running game; turning gifts off asks first, over the whole panel.
void AddRightSettingsRows(Parent content, Quorvane& table, GameMenuAnimations& menu) {
    auto& scoreList = content.Object.AddComponent<ScoreListSettings>();
    // Taken once, at build time: a score list given to the table later would not be reloaded by
    // this row.
    scoreList.ScoreListControl = table.ScoreList;
    AddRightLabel(content, "Score List Label", 170, "Menu/Settings/ScoreList");
    Button& style = AddButton(content, "Score List", At({RightSwitchX - 20, 170}, {180, 60}), "", Theme::Raised);
    // The button is made with an empty text, and its "Label" child is handed to the row, which
    // writes the name of the current style into it.
    scoreList.ListValue = style.GetGameObject().Find("Label")->GetComponent<Text>();
    style.Clicked.Wire(&scoreList, &ScoreListSettings::ClickSwitch);

    auto& haptic = content.Object.AddComponent<HapticSetSettings>();
    AddRightLabel(content, "Vibration Label", 80, "Menu/Settings/Vibration");
    haptic.Toggle = AddSwitch(content, "Vibration Switch", At({RightSwitchX, 80}, SwitchPlace));
    SwitchButton(*haptic.Toggle).Clicked.Wire(&haptic, &HapticSetSettings::ClickSwitchHaptic);

    auto& chat = content.Object.AddComponent<GameChatSetSettings>();
    AddRightLabel(content, "Chat Label", -10, "Menu/Settings/GameChat");
    chat.GameChatToggle = AddSwitch(content, "Chat Switch", At({RightSwitchX, -10}, SwitchPlace));
    SwitchButton(*chat.GameChatToggle).Clicked.Wire(&chat, &GameChatSetSettings::ClickSwitchAllowGameChat);
    AddRightLabel(content, "Gifts Label", -100, "Menu/Settings/Gifts");
    chat.VirtualGiftsToggle = AddSwitch(content, "Gifts Switch", At({RightSwitchX, -100}, SwitchPlace));
    SwitchButton(*chat.VirtualGiftsToggle).Clicked.Wire(&chat, &GameChatSetSettings::ClickSwitchAllowVirtualGifts);
    // The page of the gift switch, with its explanation.
    AddButton(content, "Gifts More", At({RightSwitchX - 79, -100}, {52, 52}), "...", Theme::Raised)
        .Clicked.Wire(&chat, [](GameChatSetSettings&) {
            // The row passed in is not needed, as the page belongs to the popup controller. With
            // no controller the click does nothing.
            if (PopupController::Instance)
                PopupController::Instance->ShowPopup(PopupType::GiftsSettings);
        });

    // Made after the rows and filling the content up to a margin of 24, so that it covers them
    // while the question is open.
    Image& warning = AddPanel(content, "Gifts Warning", Fill(Insets::All(24)), Theme::Sunken);
    AddLabel(warning, "Title", At(Align::Top, {0, -60}, {700, 60}), Term("Menu/Settings/GiftsWarning/Title"),
             TitleStyle());
    AddLabel(warning, "Message", At({0, 40}, {700, 160}), Term("Menu/Settings/GiftsWarning/Message"));
    AddButton(warning, "Turn Off", At({-180, -150}, {320, 80}), Term("Menu/Settings/GiftsWarning/Off"), Theme::Danger)
        .Clicked.Wire(&chat, [](GameChatSetSettings& row) { row.SetValue(false); });
    AddButton(warning, "Keep", At({180, -150}, {320, 80}), Term("Menu/Settings/GiftsWarning/Back"), Theme::Secondary)
        .Clicked.Wire(&chat, &GameChatSetSettings::ShowMainContent);
    warning.GetGameObject().SetActive(false);
    // The same object goes to the gift row and to the menu, whose HidePanel takes a warning object
    // along with the panel. It starts inactive, so opening the settings shows the rows first.
    chat.WarningContent = warning.GetGameObject();
    menu.WarningSettings = warning.GetGameObject();
}

// The sound and music switches with their volumes, the order of the suits and the grouping by suit.
void AddSettingsRows(Parent content) {
    auto& audio = content.Object.AddComponent<AudioSetSettings>();
    AddRowLabel(content, "Sound Label", 170, "GamePlay/Menu/Sound");
    audio.SoundToggle = AddRowSwitch(content, "Sound Switch", 170);
    audio.SoundSlider = AddSlider(content, "Sound Volume", At({SliderX, 170}, SliderSize));
    AddRowLabel(content, "Music Label", 80, "GamePlay/Menu/Music");
    audio.MusicToggle = AddRowSwitch(content, "Music Switch", 80);
    audio.MusicSlider = AddSlider(content, "Music Volume", At({SliderX, 80}, SliderSize));
    SwitchButton(*audio.SoundToggle).Clicked.Wire(&audio, &AudioSetSettings::SwitchSound);
    SwitchButton(*audio.MusicToggle).Clicked.Wire(&audio, &AudioSetSettings::SwitchMusic);
    // The slider reports its new value, but the row's setters take no argument; the lambdas drop
    // the float to fit the two signatures together.
    audio.SoundSlider->ValueChanged.Wire(&audio, [](AudioSetSettings& row, float) { row.SetSoundVolume(); });
    audio.MusicSlider->ValueChanged.Wire(&audio, [](AudioSetSettings& row, float) { row.SetMusicVolume(); });

    auto& sorting = content.Object.AddComponent<CardsSortingsSettings>();
    AddRowLabel(content, "Sorting Label", -10, "GamePlay/Menu/HandSort");
    Button& order = AddButton(content, "Sorting", At({SwitchX + 100, -10}, {296, 60}), "", Theme::Raised);
    // As with the score-list button, the empty label is filled by the row component, not here.
    sorting.SortingValue = order.GetGameObject().Find("Label")->GetComponent<Text>();
    order.Clicked.Wire(&sorting, &CardsSortingsSettings::ClickSwitchSorting);
    AddRowLabel(content, "Groups Label", -100, "GamePlay/Menu/HandGroups");
    sorting.GroupsToggle = AddRowSwitch(content, "Groups Switch", -100);
    SwitchButton(*sorting.GroupsToggle).Clicked.Wire(&sorting, &CardsSortingsSettings::ClickSwitchGroups);
}

// A panel that grows out of a menu button, closed; its content fades in over it.
RectTransform& AddSubPanel(Parent container, std::string name, Vector2 size, CanvasGroup*& content) {
    // Background and content are separate objects so that the background can change size while the
    // content fades through its own group. Both are switched off separately, so showing a panel
    // means activating both. `content` is an out parameter and is valid only after the call.
    Image& panel = AddPanel(container, std::move(name), At(GameMenuAnimations::PanelPosition, size));
    GameObject& inside = AddBox(panel, "Content");
    content = &inside.AddComponent<CanvasGroup>();
    inside.SetActive(false);
    panel.GetGameObject().SetActive(false);
    return *panel.GetRectTransform();
}

Button& AddBackButton(Parent parent, GameMenuAnimations& menu) {
    // Sits inside the content, so it appears and fades with it. It shares HideSequently with the
    // Back button of the column, which leaves the choice between closing the panel and closing the
    // menu to one method.
    Button& back = AddButton(parent, "Back", At(Align::Bottom, {0, 40}, BackSize), Term("GamePlay/Menu/Back"));
    back.Clicked.Wire(&menu, &GameMenuAnimations::HideSequently);
    return back;
}

// "Closed" until "is open", "Open" until it is cleared ("Closing" fades out) or until "hide immediately".
void AddBlockClips(Animator& animator) {
    const auto keys = [](std::initializer_list<Keyframe> list) { return AnimationCurve(list); };
    // The curves address their target by the name "Panel", the child that BuildBlock makes;
    // renaming that child would leave the clips without a target. Both keys hold it inactive, and
    // the second only gives the clip a length.
    animator.AddClip(AnimationClip("Closed").AddCurve("Panel", animated::Active(), keys({{0, 0}, {0.01f, 0}})));
    animator.AddClip(AnimationClip("Open")
                         .AddCurve("Panel", animated::Active(), keys({{0, 1}, {BlockFade, 1}}))
                         .AddCurve("Panel", animated::Alpha(), keys({{0, 0}, {BlockFade, 1}})));
    // The panel has to stay active while it fades. Two keys at the same time, BlockFade, make a
    // step: active up to 0.25 s, when the alpha has reached 0, and inactive from there on.
    animator.AddClip(AnimationClip("Closing")
                         .AddCurve("Panel", animated::Alpha(), keys({{0, 1}, {BlockFade, 0}}))
                         .AddCurve("Panel", animated::Active(), keys({{0, 1}, {BlockFade, 1}, {BlockFade, 0}})));
    const Animator::Condition opened{UserMissedBlock::IsOpenParameter, true};
    const Animator::Condition shown{UserMissedBlock::HideImmediatelyParameter, false};
    const Animator::Condition hidden{UserMissedBlock::HideImmediatelyParameter, true};
    // Opening needs both parameters. With "is open" true and "hide immediately" true, a block goes
    // from Open to Closed; if "is open" alone were enough, it would open again at once. So "hide
    // immediately" must be false again before the block can show.
    animator.AddTransition({"Closed", "Open", {opened, shown}});
    animator.AddTransition({"Closing", "Open", {opened, shown}});
    // If "is open" turns false and "hide immediately" true together, Open has two ways out, and
    // both end in Closed.
    animator.AddTransition({"Open", "Closing", {{UserMissedBlock::IsOpenParameter, false}}});
    // Carries no condition, so a fade that has begun ends in Closed without a further parameter
    // change.
    animator.AddTransition({"Closing", "Closed", {}, true});
    animator.AddTransition({"Open", "Closed", {hidden}});
    animator.AddTransition({"Closing", "Closed", {hidden}});
}

// A block over the whole table; the panel in the middle has a title and a message, and the Recover button when
// `recover` is set.
UserMissedBlock& BuildBlock(Parent parent, std::string name, const char* title, const char* message, bool recover) {
    GameObject& root = AddBox(parent, std::move(name));
    auto& block = root.AddComponent<UserMissedBlock>();

    // A sibling of "Panel", not a child: the clips drive only "Panel", so this clear shield is
    // switched on its own through GamePlayBlock.
    Image& shield = AddBackdrop(root, "Game Play Block", Color::Clear());
    shield.GetGameObject().SetActive(false);
    block.GamePlayBlock = shield.GetGameObject();

    // Starts inactive, which matches the Closed clip, so nothing shows before the animator runs.
    GameObject& panel = AddBox(root, "Panel");
    panel.AddComponent<CanvasGroup>();
    panel.SetActive(false);
    AddBackdrop(panel, "Shade");
    // The 90 extra units of height make room for the Recover button, which is 84 high; without it
    // the card ends below the message.
    Image& card = AddPanel(panel, "Card", At({0, 0}, {640, recover ? 340.0f : 250.0f}));
    AddLabel(card, "Title", At(Align::Top, {0, -50}, {580, 56}), Term(title), TitleStyle());
    AddLabel(card, "Message", At(Align::Top, {0, -128}, {580, 90}), Term(message));
    if (recover) {
        Button& button =
            AddButton(card, "Recover", At(Align::Bottom, {0, 40}, BackSize), Term("GamePlay/UserMissed/Recover"));
        button.Clicked.Wire(&block, &UserMissedBlock::OnClickRecover);
    }

    auto& animator = root.AddComponent<Animator>();
    AddBlockClips(animator);
    block.Animator = animator;
    return block;
}

} // namespace

GameMenuAnimations& BuildGameMenu(Quorvane& table, int sortingOrder) {
    return BuildGameMenu(AddCanvas("Game Menu Canvas", sortingOrder, GameMenuFrame), table);
}

GameMenuAnimations& BuildGameMenu(Parent canvas, Quorvane& table) {
    GameObject& root = AddBox(canvas, "Game Menu");
    // Added before the parts, since their clicks are wired to it.
    auto& menu = root.AddComponent<GameMenuAnimations>();

    // The full-size layers come before the container, so that the buttons and panels lie over the
    // tap catcher. A tap on a button then reaches the button, and only taps beside them reach
    // OnClickBlackout.
    Image& block = AddBackdrop(root, "Raycast Block", Color::Clear());
    menu.RaycastBlock = block.GetGameObject();
    Image& veil = AddImage(root, "Blackout", Fill(), "dimming", Color::White().WithAlpha(0));
    // The veil has to stretch over the whole root, whatever the shape of its sprite.
    veil.PreserveAspect = false;
    menu.Blackout2 = veil;
    Image& beside = AddBackdrop(root, "Hide Background", Color::Clear());
    MakeButton(beside).Clicked.Wire(&menu, &GameMenuAnimations::OnClickBlackout);
    menu.HideBackground = beside.GetGameObject();

    GameObject& container = AddBox(root, "Container");
    menu.Container = container;
    // The group sits on this column, not on the container. The panels are the column's siblings,
    // so fading or blocking the column leaves an open panel untouched.
    GameObject& column = AddBox(container, "Buttons");
    menu.ContainerGroup = column.AddComponent<CanvasGroup>();
    Button* faces[GameMenuAnimations::ButtonCount] = {};
    for (int i = 0; i < GameMenuAnimations::ButtonCount; ++i) {
        const MenuButton& look = MenuButtons[i];
        // The slot stays in place and the button moves inside it, so a button's position is its
        // distance from rest: 0 is in place, HiddenY is hidden. HiddenY is 0.6666 * 1136, about
        // 757. Even the lowest slot, at -223, then puts its button at about 534, above the top
        // edge of the 750-high frame at 375.
        GameObject& slot = AddBox(column, std::string("Slot ") + look.Name,
                                  At({0, GameMenuAnimations::SlotY[i]}, GameMenuAnimations::ButtonSize));
        menu.ButtonContainers[i] = slot.GetRectTransform();
        faces[i] = &AddButton(slot, look.Name, At({0, GameMenuAnimations::HiddenY}, GameMenuAnimations::ButtonSize),
                              Term(look.Term), look.Face);
        menu.Buttons[i] = faces[i]->GetRectTransform();
        // A group for each button, next to the one of the column, lets the staggered buttons fade
        // one by one.
        menu.ButtonGroups[i] = faces[i]->GetGameObject().AddComponent<CanvasGroup>();
    }
    // The indices follow MenuButtons. Leave goes straight to the table; the other three stay
    // within the menu.
    faces[0]->Clicked.Wire(&table, &Quorvane::ExitToMainMenu);
    faces[1]->Clicked.Wire(&menu, &GameMenuAnimations::ShowSettings);
    faces[2]->Clicked.Wire(&menu, &GameMenuAnimations::ShowStore);
    faces[3]->Clicked.Wire(&menu, &GameMenuAnimations::HideSequently);

    // Filled by AddSubPanel, so the rows below can be added only after that call. They go onto a
    // content object that is already inactive.
    CanvasGroup* settings = nullptr;
    menu.BackgroudSettings = AddSubPanel(container, "Settings", GameMenuAnimations::SettingsSize, settings);
    menu.ContentSettings = settings;
    AddLabel(*settings, "Title", At(Align::Top, {0, -56}, {600, 64}), Term("GamePlay/Menu/Settings"), TitleStyle());
    AddSettingsRows(*settings);
    AddRightSettingsRows(*settings, table, menu);
    // Only the settings panel's Back button is kept as a field; the store's is wired and then left
    // to its panel.
    menu.SettingsBackButton = AddBackButton(*settings, menu).GetGameObject();

    CanvasGroup* store = nullptr;
    menu.BackgroudStore = AddSubPanel(container, "Store", GameMenuAnimations::StoreSize, store);
    menu.ContentStore = store;
    AddLabel(*store, "Title", At(Align::Top, {0, -56}, {600, 64}), Term("GamePlay/Menu/Store"), TitleStyle());
    AddBackButton(*store, menu);

    // Comes last, when the parts are in place and stored, so that the menu is handed over closed.
    menu.HideImmediately();
    return menu;
}

UserMissedBlock& BuildUserMissedBlock(Quorvane& table, int sortingOrder) {
    return BuildUserMissedBlock(AddCanvas("User Missed Block Canvas", sortingOrder, TableBlockFrame), table);
}

UserMissedBlock& BuildUserMissedBlock(Parent canvas, Quorvane& table) {
    // The last argument adds the Recover button; its click goes to the block itself, not to the
    // table.
    UserMissedBlock& block =
        BuildBlock(canvas, "User Missed Block", "GamePlay/UserMissed/Title", "GamePlay/UserMissed/Message", true);
    table.UserMissedBlock = block;
    return block;
}

UserMissedBlock& BuildDisconnectBlock(Quorvane& table, int sortingOrder) {
    return BuildDisconnectBlock(AddCanvas("Disconnect Block Canvas", sortingOrder, TableBlockFrame), table);
}

UserMissedBlock& BuildDisconnectBlock(Parent canvas, Quorvane& table) {
    // Built without the Recover button: this block only informs, and the player has nothing to
    // press on its card.
    UserMissedBlock& block =
        BuildBlock(canvas, "Disconnect Block", "GamePlay/Disconnect/Title", "GamePlay/Disconnect/Message", false);
    table.DisconnectBlock = block;
    return block;
}

HidePopups& BuildHidePopups(GameObject& object, Quorvane& table, GameMenuAnimations& menu) {
    // Copies the table's references as they stand now, so BuildUserMissedBlock must have run
    // before, or the missed-move block stays unknown to the coordinator. The disconnect block is
    // not handed over.
    auto& popups = object.AddComponent<HidePopups>();
    popups.MenuAnimator = menu;
    popups.ScoreList = table.ScoreList;
    popups.ChatPhrases = table.ChatPhrases;
    popups.ChatSmiles = table.ChatSmiles;
    popups.ChatGifts = table.ChatGifts;
    popups.ChatUserGift = table.ChatUserGift;
    popups.UserMissedBlock = table.UserMissedBlock;
    return popups;
}

} // namespace qv
