/*
 * Builds the object trees of the free-room screens and popups in code and connects them to the
 * components that run them. A builder lays out its boxes, puts a logic component on the root or
 * the card, fills that component's fields with the labels and objects just made, and wires button
 * clicks to its methods. Finished screens are handed to the MenuAnimator, which the back buttons
 * call; popups belong to the PopupController, and those with logic of their own receive their
 * arguments through OnShow. Order matters inside a builder: a later sibling lies over an earlier
 * one, and some buttons are found again by name.
 */
#include "menu/rooms/RoomScreens.h"

#include "accounts/scenes/AuthPopups.h"
#include "core/art/GameArt.h"
#include "core/images/AvatarPicture.h"
#include "core/images/SpriteNormalizer.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupShow.h"
#include "core/selection/SelectionBuilders.h"
#include "menu/loading/LoadingScreenLogic.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/rooms/InviteFriendsToRoomPopup.h"
#include "menu/rooms/RoomErrorPopup.h"
#include "menu/rooms/RoomJoin.h"
#include "menu/rooms/RoomJoinPanel.h"
#include "menu/rooms/RoomMenu.h"
#include "menu/rooms/RoomPass.h"
#include "menu/rooms/RoomPrepare.h"
#include "menu/rooms/RoomRulesPopup.h"
#include "menu/rooms/RoomView.h"
#include "menu/rooms/RoomViewInviteOptions.h"
#include "menu/rooms/UserItemAvatarView.h"
#include "menu/waiting/PrepareGameAnimations.h"
#include "menu/waiting/WaitingItem.h"
#include "menu/waiting/WaitingScreens.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

#include <array>
#include <string>

namespace qv::RoomScreens {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 BackButton{72, 72};
// Shared by the rule rows, the columns that hold them and the create form with its name field, so
// a change resizes them all. The rules popup's card is 780 wide, which leaves 40 on either side.
constexpr float RuleRowWidth = 700;
// The dropdown lists the stakes in this order, and the first one, 100, is the value the create
// form starts with.
constexpr int Stakes[] = {100, 500, 1000, 5000, 10000};
// Counts the member pictures in a cell of the rooms list. The waiting screen makes its own three
// slots and does not read this.
constexpr int MemberPictures = 3;

TexturePtr TransparentPixel() {
    // Made on the first call; later calls hand out the same texture instead of making one for each
    // member picture.
    static const TexturePtr pixel = std::make_shared<const Texture>(Texture{"transparent", 1, 1, {0, 0, 0, 0}});
    return pixel;
}

// A full-size root that starts switched off, so a screen stays hidden while it is being built and
// until something activates it. The caller passes the returned rect to the animator.
RectTransform& Screen(Parent parent, std::string name) {
    GameObject& screen = AddBox(parent, std::move(name), Fill());
    screen.SetActive(false);
    return *screen.GetRectTransform();
}

// A label with Shrink set, meant for translated or variable text whose length is not known when
// the box is sized.
Text& AddCaption(Parent parent, std::string name, const Place& place, const Caption& caption, float size = 26,
                 Color ink = Theme::Text, Vector2 alignment = Align::Center) {
    return AddLabel(parent, std::move(name), place, caption,
                    {.Size = size, .Ink = ink, .Alignment = alignment, .Shrink = true});
}

// An arrow that points back, to the left.
Button& AddBack(Parent parent) {
    Button& back =
        AddIconButton(parent, "Back", At(Align::TopLeft, {30, -24}, BackButton), WidgetSprites::Arrow, Theme::Text);
    // A rotation turns the rect about its pivot, so the pivot is moved to the centre first and the
    // position is shifted by the same amount to keep the button where it was. With a pivot of {0,
    // 1} and a size of 72 x 72, shift is {0.5, -0.5} and the position goes from {30, -24} to {66,
    // -60}. Without the shift the button would jump by half its size.
    RectTransform& rect = *back.GetRectTransform();
    const Vector2 shift = Vector2{0.5f - rect.Pivot.x, 0.5f - rect.Pivot.y};
    rect.AnchoredPosition = rect.AnchoredPosition + Vector2{shift.x * rect.SizeDelta.x, shift.y * rect.SizeDelta.y};
    rect.Pivot = {0.5f, 0.5f};
    back.GetTransform().SetLocalEulerAngles({0, 0, -90});
    return back;
}

// Returns the back button unwired, because each screen goes back through a different MenuAnimator
// method. The title is a term key, not the text itself.
Button& AddHeader(RectTransform& screen, const std::string& title) {
    AddLabel(screen, "Title", At(Align::Top, {0, -60}, {800, 70}), Term(title), TitleStyle());
    return AddBack(screen);
}

// A rule's row: its name and its value label.
template <class Target>
Text& AddRuleRow(Parent column, const char* name, Target* target, void (Target::*change)()) {
    GameObject* row = nullptr;
    // A null member pointer makes the row a plain panel with no click, which is how the read-only
    // popup uses it. Otherwise the whole row is a button that calls the method on the target.
    if (change) {
        Button& button = AddButton(column, name, Sized(RuleRowWidth, 56), "", Theme::Panel);
        button.Clicked.Wire(target, change);
        row = &button.GetGameObject();
    } else {
        row = &AddPanel(column, name, Sized(RuleRowWidth, 56), Theme::Raised).GetGameObject();
    }
    // The row's name doubles as the end of its term key: "GoldenRound" gives
    // "Menu/Singleplayer/GoldenRound". Renaming a row therefore changes the text it looks up.
    AddCaption(*row, "Name", At(Align::Left, {30, 0}, {380, 46}), Term(std::string("Menu/Singleplayer/") + name), 26,
               Theme::Text, Align::Left);
    // The value starts empty and is returned, so that the owner can write the rule's state into it
    // through RuleLabels.
    return AddCaption(*row, "Value", At(Align::Right, {-30, 0}, {280, 46}), "", 26, Theme::Text, Align::Right);
}

// The changes are matched to the rows by position, so their order must be golden rounds, ace
// marriage, auto fall, bids step, win at 1001. An empty initializer leaves the five pointers null,
// and the rows become read-only.
template <class Target>
RuleLabels AddRuleRows(Parent column, Target* target, std::array<void (Target::*)(), 5> changes) {
    RuleLabels labels;
    labels.GoldenRoundsValue = AddRuleRow(column, "GoldenRound", target, changes[0]);
    labels.AceMarriageValue = AddRuleRow(column, "AceMarriage", target, changes[1]);
    labels.AutoFallValue = AddRuleRow(column, "AutoFall555", target, changes[2]);
    labels.BidsTypeValue = AddRuleRow(column, "BidsStep5", target, changes[3]);
    labels.Win1001Value = AddRuleRow(column, "Win1001", target, changes[4]);
    return labels;
}

// One member's place, with an empty ring and a full picture laid over each other. The full box is
// switched off at the end, so the place shows as empty until the view is given a member. The x
// offset is measured from the parent's right edge.
UserItemAvatarView& AddMemberPicture(Parent parent, std::string name, float x) {
    auto& view = Add<UserItemAvatarView>(parent, std::move(name), At(Align::Right, {x, 0}, {72, 72}));
    view.Transparent = TransparentPixel();
    Image& empty = AddImage(view, "Empty", Fill(), WidgetSprites::Ring, Theme::MutedText.WithAlpha(0.5f));
    view.EmptyState = empty.GetGameObject();
    GameObject& full = AddBox(view, "Full", Fill());
    view.FullState = full;
    view.Avatar = AvatarPicture::Add(full, "Avatar", At({0, 0}, {58, 58}));
    view.LeagueFrame = AddImage(full, "Frame", At({0, 0}, {64, 64}), WidgetSprites::Ring, Color::FromRgb(0x2c4a6b));
    view.LeagueMark = AddImage(full, "League", At({26, -24}, {26, 26}));
    full.SetActive(false);
    return view;
}

void BuildCellTemplate(RoomJoinPanel& panel, VirtualList& list) {
    auto& cell = AddCellTemplate<RoomJoinItemView>(list);
    // The row takes its height from the panel's own constant, so the template and the panel cannot
    // come to disagree about it.
    cell.GetRectTransform()->SizeDelta.y = RoomJoinPanel::CellHeight;
    Image& face = AddPanel(cell, "Face", Fill(Insets{.Left = 10, .Bottom = 6, .Right = 10, .Top = 6}), Theme::Raised);
    // The whole face is the button, so a tap anywhere on the row calls Join, not just a tap on the
    // arrow.
    cell.Button = MakeButton(face);
    cell.Button->Clicked.Wire(&cell, &RoomJoinItemView::Join);

    // This box and "In Game" below both fill the face and overlap. Neither is switched off here;
    // the cell keeps a reference to each.
    GameObject& info = AddBox(face, "Info", Fill());
    cell.InfoContent = info;
    cell.NameLabel = AddCaption(info, "Name", At(Align::Left, {40, 17}, {520, 50}), "", 34, Theme::Text, Align::Left);
    // Five rule texts take two lines, or three in smaller letters; more end in an ellipsis.
    cell.Description = AddLabel(info, "Description", At(Align::Left, {40, -54}, {540, 56}), "",
                                {.Size = 19, .Alignment = Align::Left, .Ellipsis = true});
    cell.Description->MinFontSize = 12;
    AddCaption(info, "Bid Caption", At(Align::Left, {600, 24}, {160, 34}), Term("Menu/SelectGame/Bet"), 22,
               Theme::MutedText);
    cell.BidLabel = AddCaption(info, "Bid", At(Align::Left, {600, -16}, {160, 44}), "", 32);
    GameObject& inGame = AddBox(face, "In Game", Fill());
    AddCaption(inGame, "Label", At(Align::Left, {40, 0}, {560, 50}), Term("MainMenu/RoomJoin/InGame"), 30, Theme::Gold,
               Align::Left);
    cell.InGameContent = inGame;

    // The pictures run leftwards from the right edge, so Player1 is the rightmost: the offsets are
    // -140, -224 and -308. A step of 84 for pictures 72 wide leaves a gap of 12.
    for (int i = 0; i < MemberPictures; ++i)
        cell.Players.push_back(AddMemberPicture(face, "Player" + std::to_string(i + 1), -140 - 84.0f * i));
    // The arrow and the lock are placed at the same spot, 40 from the right edge. The lock is the
    // wider one at 56, so it reaches 96 from the edge and stays clear of Player1 at 140.
    cell.ArrowIcon = AddImage(face, "Arrow", At(Align::Right, {-40, 0}, {48, 48}), WidgetSprites::Arrow, Theme::Text)
                         .GetGameObject();
    // The back button uses the same sprite turned by -90; here the opposite turn makes it point
    // forward, into the room.
    cell.ArrowIcon->GetTransform().SetLocalEulerAngles({0, 0, 90});
    Image& lock = AddImage(face, "Lock", At(Align::Right, {-40, 0}, {56, 56}), WidgetSprites::Circle, Theme::Gold);
    AddCaption(lock, "Pin", Fill(), Term("MainMenu/RoomJoin/Pin"), 18, Theme::Background);
    cell.LockIcon = lock.GetGameObject();
    // Added last so that it lies over the texts, the pictures and the icons and dims them
    // together.
    Image& blackout = AddBackdrop(face, "Inactive", Color::Black().WithAlpha(0.5f));
    cell.InactiveBlackout = blackout.GetGameObject();
    panel.CellViewTemplate = cell;
}

void BuildList(Parent parent, MenuAnimator& animator, LoadingScreenLogic* loading) {
    RectTransform& list = Screen(parent, "Rooms List");
    AddBackdrop(list, "Background", Theme::Background);
    AddHeader(list, "Menu/Rooms/List").Clicked.Wire(&animator, &MenuAnimator::RoomListToSelectGame);
    // RoomJoin and RoomJoinPanel both sit on the screen's root, which is still inactive at this
    // point. The fields below are filled before the screen is first activated.
    auto& join = list.GetGameObject().AddComponent<RoomJoin>();
    join.MenuAnimator = animator;
    join.LoadingScreenWithoutLoading = loading;
    AddButton(list, "Refresh", At(Align::TopRight, {-30, -24}, {220, 72}), Term("MainMenu/RoomJoin/Refresh"),
              Theme::Secondary)
        .Clicked.Wire(&join, &RoomJoin::Refresh);

    // The top inset of 130 keeps the rows below the header, whose title starts 60 down and is 70
    // tall.
    VirtualList& scroller =
        AddList(list, "Scroller", Fill(Insets{.Left = 60, .Bottom = 20, .Right = 60, .Top = 130}), 4);
    auto& panel = list.GetGameObject().AddComponent<RoomJoinPanel>();
    panel.Scroller = scroller;
    BuildCellTemplate(panel, scroller);
    join.JoinPanel = panel;
    GameObject& empty = AddBox(list, "Empty", At({0, -40}, {800, 120}));
    AddCaption(empty, "Label", Fill(), Term("MainMenu/RoomJoin/Empty"), 30, Theme::MutedText);
    // The message starts hidden, so it does not show before RoomJoin, which receives the object,
    // has a result to judge by.
    empty.SetActive(false);
    join.EmptyState = empty;
    animator.RoomsList = list;
}

void BuildCreate(Parent parent, MenuAnimator& animator) {
    RectTransform& create = Screen(parent, "Rooms Create");
    AddBackdrop(create, "Background", Theme::Background);
    AddHeader(create, "Menu/Rooms/Create").Clicked.Wire(&animator, &MenuAnimator::RoomCreateToSelectGame);
    auto& prepare = create.GetGameObject().AddComponent<RoomPrepare>();
    prepare.MenuAnimator = animator;
    // The component's own defaults are replaced with the theme's colours, so its rule values match
    // the other labels on the screen.
    prepare.GoldenColor = Theme::Gold;
    prepare.WhiteColor = Theme::Text;

    GameObject& form = AddBox(create, "Form", At(Align::Top, {0, -130}, {RuleRowWidth, 190}));
    AddCaption(form, "Name Caption", At(Align::TopLeft, {0, 0}, {300, 40}), Term("MainMenu/RoomCreate/Name"), 24,
               Theme::MutedText, Align::Left);
    prepare.RoomName = AddInputField(form, "Name", At(Align::TopLeft, {0, -40}, {RuleRowWidth, 60}));
    AddCaption(form, "Pass Caption", At(Align::TopLeft, {0, -110}, {220, 40}), Term("MainMenu/RoomCreate/Pass"), 24,
               Theme::MutedText, Align::Left);
    InputField& pass =
        AddInputField(form, "Pass", At(Align::TopLeft, {0, -150}, {220, 60}), Term("MainMenu/RoomCreate/NoPass"));
    // Typing into the field is turned off, and a clear button laid over it takes the taps instead.
    pass.SetInteractable(false);
    prepare.RoomPassword = pass;
    // The pad fills the field; the keyboard never does.
    MakeButton(AddBackdrop(pass, "Open", Color::Clear())).Clicked.Wire(&prepare, &RoomPrepare::ShowMakePass);
    prepare.RoomPassRect = pass.GetRectTransform();

    AddCaption(form, "Bid Caption", At(Align::TopLeft, {260, -110}, {220, 40}), Term("Menu/SelectGame/Bet"), 24,
               Theme::MutedText, Align::Left);
    // The choices carry the stake both as the value and as its text, so 500 is shown as "500" and
    // no table has to map one to the other.
    std::vector<DropdownChoice> choices;
    for (int stake : Stakes)
        choices.push_back({stake, std::to_string(stake)});
    GameDropdown& bid =
        AddGameDropdown(form, "Bid", At(Align::TopLeft, {260, -150}, {220, 60}), GameDropdown::PickType::bet, choices);
    // Clear removes the click the dropdown gave its own field, so that a tap runs ShowBidDropdown
    // alone and not both handlers. This relies on the dropdown having a child named "Field".
    if (Button* field = bid.GetGameObject().Find("Field")->GetComponent<Button>()) {
        field->Clicked.Clear();
        field->Clicked.Wire(&prepare, &RoomPrepare::ShowBidDropdown);
    }
    // The start value has to be one of the choices added above, which holds because both come from
    // Stakes.
    bid.SetValue(Stakes[0]);
    prepare.BidDropdown = bid;

    // Above the create button.
    auto& rules = AddColumn(create, "Rules", At(Align::Top, {0, -350}, {RuleRowWidth, 5 * 62}), 6);
    // These methods are listed in the order AddRuleRows expects; swapping two would make a tap on
    // one rule change another.
    prepare.Labels = AddRuleRows<RoomPrepare>(rules, &prepare,
                                              {&RoomPrepare::SwitchGoldenRounds, &RoomPrepare::SwitchAceMarriage,
                                               &RoomPrepare::SwitchAutoFall555, &RoomPrepare::SwitchBidsStep5,
                                               &RoomPrepare::SwitchWin1001});
    // The dropdown's list opens over the rules.
    form.SetAsLastSibling();

    // The space here is tight. On a canvas 750 high the rules column ends at 350 + 310 = 660, and
    // this button starts at 750 - 14 - 70 = 666. A sixth row, or taller rows, would run into it.
    AddButton(create, "Create", At(Align::Bottom, {0, 14}, {360, 70}), Term("MainMenu/RoomCreate/Create"))
        .Clicked.Wire(&prepare, &RoomPrepare::Prepare);
    animator.RoomsCreate = create;
}

// Builds the invite menu closed: the blackout has zero alpha and is inactive, and the panel is
// inactive at its StartSize. A tap on the blackout, which fills the screen behind the panel, calls
// HideOptions.
RoomViewInviteOptions& BuildInviteOptions(RectTransform& screen) {
    auto& options = Add<RoomViewInviteOptions>(screen, "Invite Options", Fill());
    Image& blackout = AddBackdrop(options, "Blackout", Color::Black().WithAlpha(0));
    MakeButton(blackout).Clicked.Wire(&options, &RoomViewInviteOptions::HideOptions);
    blackout.GetGameObject().SetActive(false);
    options.Blackout = blackout;
    Image& panel =
        AddPanel(options, "Options", At(Align::TopRight, {-30, -110}, RoomViewInviteOptions::StartSize), Theme::Panel);
    panel.GetGameObject().SetActive(false);
    options.OptionsListRect = panel.GetRectTransform();
    GameObject& group = AddBox(panel, "Group", Fill(Insets::All(16)));
    // The buttons sit in a group of their own inside the panel, so they can be faded together
    // without touching the panel behind them.
    options.OptionsGroup = group.AddComponent<CanvasGroup>();
    AddButton(group, "Share", At(Align::Top, {0, 0}, {400, 80}), Term("MainMenu/RoomView/InviteShare"))
        .Clicked.Wire(&options, &RoomViewInviteOptions::ShareInviteLink);
    Button& on = AddButton(group, "From List", At(Align::Bottom, {0, 0}, {400, 80}),
                           Term("MainMenu/RoomView/InviteFriends"), Theme::Secondary);
    on.Clicked.Wire(&options, &RoomViewInviteOptions::ShowFriendsList);
    options.FromListOnButton = on.GetGameObject();
    // The greyed form of the button above, in exactly the same place. It is a plain panel with no
    // click, and it starts hidden, so the working button is the one seen first.
    Image& off = AddPanel(group, "From List Off", At(Align::Bottom, {0, 0}, {400, 80}), Theme::Sunken);
    AddCaption(off, "Label", Fill(), Term("MainMenu/RoomView/InviteFriends"), 26, Theme::MutedText);
    off.GetGameObject().SetActive(false);
    options.FromListOffButton = off.GetGameObject();
    return options;
}

// Unlike the other two screens, this one is not built with Screen and is left active:
// RoomView::Awake switches the object off itself. It also has a canvas of its own, because
// RoomView passes that canvas to PrepareGameAnimations when the game starts.
void BuildWaiting(Parent parent, MenuAnimator& animator) {
    GameObject& object = AddBox(parent, "Rooms Waiting", Fill());
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.ReferenceSize = Vector2{1334, 750};
    auto& view = object.AddComponent<RoomView>();
    auto& animations = object.AddComponent<FreeRoomPrepareAnimations>();
    view.MenuAnimator = animator;
    view.Animations = animations;
    view.RootCanvas = canvas;
    // The visible content goes under this inner root, which the animations receive as RootRect.
    // The input block is added to the outer object instead and so stays outside it.
    RectTransform& screen = *AddBox(object, "Root", Fill()).GetRectTransform();
    AddBackdrop(screen, "Background", Theme::Background);
    animations.RootRect = screen;

    GameObject& top = AddBox(screen, "Top", Fill());
    animations.TopGroup = top.AddComponent<CanvasGroup>();
    // Between the buttons on either side.
    AddLabel(top, "Title", At(Align::Top, {0, -60}, {380, 70}), Term("Menu/Rooms/Waiting"), TitleStyle());
    AddButton(top, "Leave", At(Align::TopLeft, {30, -24}, {220, 72}), Term("Menu/PrepareGame/Leave"),
              Theme::Secondary)
        .Clicked.Wire(&view, &RoomView::LeaveRoom);
    // Not wired yet, because the options it opens are built further down, after the content they
    // have to cover.
    AddButton(top, "Invite", At(Align::TopRight, {-30, -24}, {220, 72}), Term("MainMenu/RoomView/Invite"),
              Theme::Secondary);
    // Stands to the left of Invite, which takes 30 to 250 from the right edge, and itself takes
    // 270 to 470. On the 1334-wide canvas it starts at 864, while the centred title, 380 wide,
    // ends at 857. A wider button would touch the title.
    AddButton(top, "Rules", At(Align::TopRight, {-270, -24}, {200, 72}), Term("MainMenu/RoomView/Rules"),
              Theme::Secondary)
        .Clicked.Wire(&view, &RoomView::ShowRulesPopup);

    GameObject& players = AddBox(screen, "Players", At({0, 40}, {900, 330}));
    animations.PlayersRect = players.GetRectTransform();
    // The slots are centred at -300, 0 and 300. Their order counts: RoomView puts the player at
    // index i of an update into slot i.
    for (int i = 0; i < 3; ++i)
        view.RoomViewItems.push_back(
            WaitingScreens::AddSlot(players, "Player" + std::to_string(i + 1), (static_cast<float>(i) - 1) * 300));
    // The animations take the two outer slots by index, so the loop above must have added three.
    animations.Player1Rect = view.RoomViewItems[0]->GetRectTransform();
    animations.Player3Rect = view.RoomViewItems[2]->GetRectTransform();

    GameObject& hints = AddBox(screen, "Hints", At(Align::Bottom, {0, 40}, {1000, 150}));
    animations.HintsGroup = hints.AddComponent<CanvasGroup>();
    AddCaption(hints, "Bid Caption", At({-300, 40}, {200, 40}), Term("Menu/SelectGame/Bet"), 24, Theme::MutedText);
    view.BidLabel = AddCaption(hints, "Bid", At({-300, 0}, {200, 48}), "0", 34, Theme::Gold);
    Button& ready = AddButton(hints, "Ready", At({0, 10}, {320, 90}), Term("MainMenu/RoomView/Ready"));
    ready.Clicked.Wire(&view, &RoomView::Confirm);
    // RoomView hides this object once the user has confirmed, and shows it again on the next
    // update if not.
    view.ReadyButton = ready.GetGameObject();
    Button& debug =
        AddButton(hints, "Debug Start", At({300, 10}, {220, 70}), Term("MainMenu/RoomView/DebugStart"), Theme::Danger);
    debug.Clicked.Wire(&view, &RoomView::DebugStart);
    // Without settings the button is hidden, just as when DebugMode is off.
    const GameSettings* settings = Managers::Instance()->Settings();
    debug.GetGameObject().SetActive(settings && settings->DebugMode);
    view.DebugStartButton = debug.GetGameObject();

    WaitingScreens::AddLoading(screen, animations);
    RoomViewInviteOptions& options = BuildInviteOptions(screen);
    // The button is found by its object name, so renaming "Invite" above would break this line.
    top.Find("Invite")->GetComponent<Button>()->Clicked.Wire(&options, &RoomViewInviteOptions::ShowOptions);
    view.RoomViewInviteOptions = options;

    // Clear but still able to catch taps, and the last child of the screen, so that once active it
    // covers every button. RoomView turns it on when the game launch begins.
    Image& block = AddBackdrop(object, "Block UI", Color::Clear());
    block.GetGameObject().SetActive(false);
    view.BlockUI = block.GetGameObject();
    animator.RoomView = object.GetRectTransform();
}

// Makes a popup with a hidden card, adds it to the controller's list and returns it. The card
// comes back through face, which callers fill with content and their logic component. The popup
// object itself stays active; the card is what gets switched off.
Popup& AddPopup(PopupController& controller, PopupType type, const std::string& name, Vector2 size, GameObject*& face) {
    auto& popup = AddBox(controller, name).AddComponent<Popup>(type);
    controller.popups.push_back(popup);
    Image& panel = AddPanel(popup, "Card", At({}, size));
    panel.GetGameObject().SetActive(false);
    popup.Container = panel.GetRectTransform();
    face = &panel.GetGameObject();
    return popup;
}

void BuildPinPad(PopupController& controller) {
    GameObject* face = nullptr;
    Popup& popup = AddPopup(controller, PopupType::NewRoomPass, "Room Pass", {460, 620}, face);
    auto& pad = face->AddComponent<RoomPass>();
    popup.OnShow.Wire(&pad, &RoomPass::Show);
    // Moved 24 to the left of centre to clear the close button. On the 460-wide card the title
    // spans 41 to 371, and the button starts at 388.
    pad.TitleLabel = AddLabel(*face, "Title", At(Align::Top, {-24, -40}, {330, 50}), "", TitleStyle());
    // Closing goes through the pad's Cancel and not straight to Popup::Hide as in the other
    // popups, so the pad learns that the entry was given up.
    AddIconButton(*face, "Close", At(Align::TopRight, {-16, -16}, {56, 56}), WidgetSprites::Close, Theme::Text)
        .Clicked.Wire(&pad, &RoomPass::Cancel);
    // The row is exactly as wide as four places: 4 x 68 plus 3 gaps of 16 is 320. Another number
    // of digits needs another width.
    auto& places = AddRow(*face, "Places", At(Align::Top, {0, -110}, {320, 70}), 16);
    for (std::size_t i = 0; i < RoomPass::Digits; ++i) {
        GameObject& place = AddBox(places, "Place" + std::to_string(i + 1), Sized(68, 70));
        // A place holds a ring and a digit on top of each other. The digit starts hidden, so an
        // unfilled place shows just the ring.
        pad.Ovals[i] =
            AddImage(place, "Oval", At({0, 0}, {28, 28}), WidgetSprites::Ring, Theme::MutedText).GetGameObject();
        pad.PassTexts[i] = AddLabel(place, "Digit", Fill(), "", {.Size = 48, .Font = Theme::BoldFont});
        pad.PassTexts[i]->GetGameObject().SetActive(false);
    }
    // The size fits three columns and four rows exactly: 3 x 116 + 2 x 12 = 372 and 4 x 86 + 3 x
    // 16 = 392. Keys fill the grid in the order they are added.
    auto& keys = AddGrid(*face, "Keys", At(Align::Bottom, {0, 30}, {372, 392}), {116, 86}, {12, 16});
    for (int key : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        // The key is captured by value, because the loop variable is gone by the time the button
        // is tapped.
        AddButton(keys, std::to_string(key), Sized(116, 86), std::to_string(key), Theme::Secondary)
            .Clicked.Wire(&pad, [key](RoomPass& self) { self.Add(key); });
    }
    // An empty cell at the start of the fourth row, which puts 0 in the middle column, under 8.
    AddBox(keys, "Gap", Sized(116, 86));
    AddButton(keys, "0", Sized(116, 86), "0", Theme::Secondary).Clicked.Wire(&pad, [](RoomPass& self) { self.Add(0); });
    AddButton(keys, "Del", Sized(116, 86), Term("Popup/PinPad/Del"), Theme::Panel).Clicked.Wire(&pad, &RoomPass::Del);
}

void BuildRules(PopupController& controller) {
    GameObject* face = nullptr;
    Popup& popup = AddPopup(controller, PopupType::RoomRules, "Room Rules", {780, 540}, face);
    auto& rules = face->AddComponent<RoomRulesPopup>();
    rules.GoldenColor = Theme::Gold;
    rules.WhiteColor = Theme::Text;
    popup.OnShow.Wire(&rules, &RoomRulesPopup::Show);
    AddLabel(*face, "Title", At(Align::Top, {0, -40}, {600, 60}), Term("MainMenu/RoomView/Rules"), TitleStyle());
    auto& column = AddColumn(*face, "Rules", At(Align::Top, {0, -110}, {RuleRowWidth, 5 * 62}), 6);
    // The empty list means no change methods, so the rows are panels that cannot be tapped.
    rules.Labels = AddRuleRows<RoomRulesPopup>(column, &rules, {});
    AddButton(*face, "OK", At(Align::Bottom, {0, 24}, {240, 70}), Term("Popup/Common/OK"))
        .Clicked.Wire(&popup, &Popup::Hide);
}

// The card starts with the text for code 1; RoomErrorPopup gets the message label and can replace
// the text when shown.
void BuildJoinError(PopupController& controller) {
    const AuthPopups::Card card = AuthPopups::AddCard(controller, PopupType::RoomJoinError, "Room Join Error",
                                                      "Popup/RoomJoinError/Title", "Popup/RoomJoinError/Code1");
    auto& error = card.Face.AddComponent<RoomErrorPopup>();
    card.Dialog.OnShow.Wire(&error, &RoomErrorPopup::Show);
    error.Message = card.Face.Find("Message")->GetComponent<Text>();
    // OK and Shop are added at the same position, and RoomErrorPopup is handed both objects.
    Button& ok = AuthPopups::AddCardButton(card, "OK", "Popup/Common/OK", 0);
    ok.Clicked.Wire(&card.Dialog, &Popup::Hide);
    error.OkButtonGO = ok.GetGameObject();
    Button& shop = AuthPopups::AddCardButton(card, "Shop", "Popup/RoomJoinError/Shop", 0, Theme::Gold);
    // The shop opener is a component on the button, but the click goes to OpenShop, so the error
    // popup takes part before the shop appears.
    error.ShopPopup = shop.GetGameObject().AddComponent<PopupShow>(PopupType::Shop);
    shop.Clicked.Wire(&error, &RoomErrorPopup::OpenShop);
    error.ShopButtonGO = shop.GetGameObject();
}

InviteFriendsToRoomItem& BuildFriendRow(Parent parent) {
    auto& row = Add<InviteFriendsToRoomItem>(parent, "Friend", Sized(640, 96));
    // Added first so that the picture, the texts and the button lie over it.
    AddPanel(row, "Face", Fill(), Theme::Raised);
    row.Avatar = AvatarPicture::AddInDisc(row, "Avatar", At(Align::Left, {20, 0}, {72, 72}), 3, Theme::Sunken);
    row.UsernameLabel =
        AddCaption(row, "Username", At(Align::Left, {110, 16}, {300, 40}), "", 28, Theme::Text, Align::Left);
    row.OnlineStatusLabel =
        AddCaption(row, "Status", At(Align::Left, {110, -22}, {300, 32}), "", 22, Theme::MutedText, Align::Left);
    row.ChipsLabel = AddCaption(row, "Chips", At(Align::Right, {-200, 0}, {120, 40}), "", 26, Theme::Gold);
    Button& invite = AddButton(row, "Invite", At(Align::Right, {-16, 0}, {160, 64}), Term("MainMenu/RoomView/Invite"));
    invite.Clicked.Wire(&row, &InviteFriendsToRoomItem::Invite);
    row.InviteButton = invite.GetGameObject();
    return row;
}

void BuildInviteFriends(PopupController& controller) {
    GameObject* face = nullptr;
    Popup& popup = AddPopup(controller, PopupType::FreeRoomInvite, "Invite Friends", {720, 600}, face);
    auto& invite = face->AddComponent<InviteFriendsToRoomPopup>();
    popup.OnShow.Wire(&invite, &InviteFriendsToRoomPopup::OnShow);
    AddLabel(*face, "Title", At(Align::Top, {0, -40}, {560, 60}), Term("MainMenu/RoomView/InviteFriends"),
             TitleStyle());
    AddIconButton(*face, "Close", At(Align::TopRight, {-16, -16}, {56, 56}), WidgetSprites::Close, Theme::Text)
        .Clicked.Wire(&popup, &Popup::Hide);
    // The height of 460 takes four rows: 4 x 96 + 3 x 8 = 408, while five would need 512.
    auto& list = AddColumn(*face, "List", At(Align::Top, {0, -110}, {640, 460}), 8);
    invite.ListRoot = list.GetGameObject().GetTransform();
    // The template hangs on the card and not in the column, and it is hidden, so it takes up no
    // place among the friends listed there.
    InviteFriendsToRoomItem& row = BuildFriendRow(*face);
    row.GetGameObject().SetActive(false);
    invite.FriendTemplate = row;
}

// The key is the middle part of both terms: "NoProfile" gives "Popup/NoProfile/Title" and
// "Popup/NoProfile/Message". It must match the spelling in the term table, whatever the object is
// named.
void AddMessage(PopupController& controller, PopupType type, const std::string& name, const std::string& key) {
    const AuthPopups::Card card =
        AuthPopups::AddCard(controller, type, name, "Popup/" + key + "/Title", "Popup/" + key + "/Message");
    AuthPopups::AddCardButton(card, "OK", "Popup/Common/OK", 0).Clicked.Wire(&card.Dialog, &Popup::Hide);
}

} // namespace

// Each builder stores its screen's root in the animator, so the screens cannot be navigated to
// before this has run.
void Build(Parent parent, MenuAnimator& animator, LoadingScreenLogic* loading) {
    BuildList(parent, animator, loading);
    BuildCreate(parent, animator);
    BuildWaiting(parent, animator);
}

void WireRoomMenu(Button& create, Button& find, MenuAnimator& animator) {
    // The RoomMenu goes on the object that holds the create button, so that button must already
    // have a parent. A second call would add another menu and wire the clicks again.
    auto& menu = create.GetGameObject().Parent()->AddComponent<RoomMenu>();
    menu.MenuAnimator = animator;
    create.Clicked.Wire(&menu, &RoomMenu::CreateRoom);
    find.Clicked.Wire(&menu, &RoomMenu::JoinRoom);
}

// Each call adds a fresh set of popups to the controller, so run it once per controller.
void BuildPopups(PopupController& controller) {
    BuildPinPad(controller);
    BuildRules(controller);
    BuildJoinError(controller);
    BuildInviteFriends(controller);
    AddMessage(controller, PopupType::NoProfile, "No Profile", "NoProfile");
    AddMessage(controller, PopupType::ToManyGames, "Too Many Games", "ToManyGames");
}

} // namespace qv::RoomScreens
