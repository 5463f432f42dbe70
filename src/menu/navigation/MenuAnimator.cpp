/*
 * Builds the menu's transitions as tween sequences. A typical one makes a parent sequence, inserts
 * tracks at time 0 so that they run side by side, and hands it to `Play`, which keeps it in
 * `_sequence`. Forward moves are refused while that sequence plays, whereas some returns and the
 * "Immediately" methods kill it and take over. Start positions are set while the sequence is being
 * built; switching screens on and off happens in callbacks at their place in the track.
 */
#include "menu/navigation/MenuAnimator.h"

#include "core/screen/CameraScaler.h"
#include "menu/selectgame/SelectGameAnimations.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

namespace {

using ScreenRef = Ref<RectTransform>;

// These helpers skip a missing reference, so a menu that lacks one of the screens still runs the
// rest of a transition. Callbacks hold copies of the references and meet this test when they fire,
// not when they are built.
void SetActive(const ScreenRef& rect, bool active) {
    if (rect)
        rect->GetGameObject().SetActive(active);
}

void SetActive(const Ref<Image>& image, bool active) {
    if (image)
        image->GetGameObject().SetActive(active);
}

// Keeps y, so a sideways move doesn't disturb a screen's height.
void PutAtX(const ScreenRef& rect, float x) {
    if (rect)
        rect->AnchoredPosition = {x, rect->AnchoredPosition.y};
}

void PutAt(const ScreenRef& rect, Vector2 position) {
    if (rect)
        rect->AnchoredPosition = position;
}

void Send(const ScreenRef& rect, const char* message) {
    if (rect)
        rect->GetGameObject().SendMessage(message);
}

void SetAlpha(const Ref<Image>& image, float alpha) {
    if (image)
        image->SetColor(Color::Black().WithAlpha(alpha));
}

float W() {
    return CameraScaler::GetWidhtInUnitExpand();
}

float W640() {
    return CameraScaler::SafeWidhtExpand640();
}

float H640() {
    return CameraScaler::SafeHeight640();
}

} // namespace

// Makes the transitions callable by name. The strings follow the methods' own spelling, as in
// "PreparGameToSelectGame", and must stay equal to what callers send.
void MenuAnimator::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("ShowSplashScreen", &MenuAnimator::ShowSplashScreen);
    methods.Add("HideSplashScreen", &MenuAnimator::HideSplashScreen);
    methods.Add("MainMenuToSelectGame", &MenuAnimator::MainMenuToSelectGame);
    methods.Add("SelectGameToMainMenu", &MenuAnimator::SelectGameToMainMenu);
    methods.Add("ProfileToHallOfFame", &MenuAnimator::ProfileToHallOfFame);
    methods.Add("HallOfFameToProfile", &MenuAnimator::HallOfFameToProfile);
    methods.Add("SelectGameToPrepareGame", &MenuAnimator::SelectGameToPrepareGame);
    methods.Add("PreparGameToSelectGame", &MenuAnimator::PreparGameToSelectGame);
    methods.Add("SelectGameToSingleplayer", &MenuAnimator::SelectGameToSingleplayer);
    methods.Add("SingleplayerToSelectGame", &MenuAnimator::SingleplayerToSelectGame);
    methods.Add("SelectGameToRoomList", &MenuAnimator::SelectGameToRoomList);
    methods.Add("RoomListToSelectGame", &MenuAnimator::RoomListToSelectGame);
    methods.Add("SelectGameToRoomCreate", &MenuAnimator::SelectGameToRoomCreate);
    methods.Add("RoomCreateToSelectGame", &MenuAnimator::RoomCreateToSelectGame);
    methods.Add("RoomsCreateToRoomsWaiting", &MenuAnimator::RoomsCreateToRoomsWaiting);
    methods.Add("RoomsListToRoomsWaiting", &MenuAnimator::RoomsListToRoomsWaiting);
    methods.Add("RoomsWaitingToLeft", &MenuAnimator::RoomsWaitingToLeft);
    methods.Add("ShowRoomsWaitingImmediately", &MenuAnimator::ShowRoomsWaitingImmediately);
    // The name fits two overloads; the cast picks the one without arguments.
    methods.Add("ShowGameSelectImmediately",
                static_cast<void (MenuAnimator::*)()>(&MenuAnimator::ShowGameSelectImmediately));
}

void MenuAnimator::Start() {
    Curve();
}

// Built at first use, so a transition asked for before `Start` has its curve too. Both keys have
// flat tangents, which makes a move start and end gently: at a quarter of the time it has covered
// about 0.16 of the way.
const AnimationCurve& MenuAnimator::Curve() {
    if (!_curveBuilt) {
        _defaultCurve = AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
        _curveBuilt = true;
    }
    return _defaultCurve;
}

// A sequence that has ended or been killed is no longer active, so that is tested first.
bool MenuAnimator::IsPlaying() const {
    return _sequence.IsActive() && _sequence.IsPlaying();
}

// Without a rect it returns a pause of the same length, so the steps appended after it keep their
// timing. Durations are counted in frames of 0.04 seconds: 8 frames last 0.32 seconds.
Tween MenuAnimator::MoveX(const ScreenRef& rect, float x, float frames) {
    if (!rect)
        return Sequence::Create(this).AppendInterval(Frames(frames));
    return tween::AnchoredPositionX(rect, x, Frames(frames)).SetEase(Curve());
}

// Unlike `MoveX` it sets no ease; callers that want the curve add it themselves.
Tween MenuAnimator::MoveY(const ScreenRef& rect, float y, float frames) {
    if (!rect)
        return Sequence::Create(this).AppendInterval(Frames(frames));
    return tween::AnchoredPositionY(rect, y, Frames(frames));
}

// Tints towards black at the given alpha, so the image's own colour is not kept. With `curve`
// false the tint keeps its default ease.
Tween MenuAnimator::Fade(const Ref<Image>& blackout, float alpha, float frames, bool curve) {
    if (!blackout)
        return Sequence::Create(this).AppendInterval(Frames(frames));
    Tween fade = tween::Tint(blackout, Color::Black().WithAlpha(alpha), Frames(frames));
    return curve ? fade.SetEase(Curve()) : fade;
}

// Storing the sequence is what makes `IsPlaying` true and lets `Kill` find it, so a transition
// must come through here to hold off the others.
void MenuAnimator::Play(Sequence sequence) {
    _sequence = sequence;
    sequence.SetAutoKill(true);
    sequence.Play();
}

void MenuAnimator::Kill() {
    if (_sequence.IsActive())
        _sequence.Kill();
}

// Neither refused nor animated. It clears the hidden flag, without which `HideSplashScreen` would
// do nothing, as the flag starts out true.
void MenuAnimator::ShowSplashScreen() {
    _isShlashHidden = false;
    if (SplashScreenAnimator) // Its clip plays again from the start.
        SplashScreenAnimator->SetBool("hidden", false);
    SetActive(SplashScreen, true);
    PutAt(SplashScreen, {0, 0});
}

void MenuAnimator::HideSplashScreen() {
    // The second test makes a repeated call harmless once the splash is on its way out.
    if (Refused() || _isShlashHidden)
        return;
    _isShlashHidden = true;
    if (SplashScreenAnimator)
        SplashScreenAnimator->SetBool("hidden", true);
    const float p = MiniProfileWidth;
    Sequence sequence = Sequence::Create(this);

    Sequence splash = Track();
    splash.AppendCallback([rect = SplashScreen] { SetActive(rect, true); });
    // Runs now, while the sequence is being built, so the slide starts from 0 wherever the screen
    // was left.
    PutAtX(SplashScreen, 0);
    splash.Append(MoveX(SplashScreen, -W640(), 15.6f));
    splash.AppendCallback([rect = SplashScreen] { SetActive(rect, false); });
    sequence.Insert(0, splash);

    Sequence profile = Track();
    profile.AppendCallback([rect = UserProfile] { SetActive(rect, true); });
    PutAtX(UserProfile, 0);
    // The profile goes 12 units too far and then settles back. If the safe width were 640, it
    // would run from 0 to -325 in 18 frames and return to -313 in 3.6.
    profile.Append(MoveX(UserProfile, p - W640() - 12, 18));
    profile.Append(MoveX(UserProfile, p - W640(), 3.6f));
    sequence.Insert(0, profile);
    Play(sequence);
}

void MenuAnimator::MainMenuToSelectGame() {
    if (Refused())
        return;
    Sequence sequence = Sequence::Create(this);

    Sequence home = Track();
    // Home stops short of leaving entirely: with a width of 1334 it goes to 327 - 1334 - 2 =
    // -1009, whereas a screen sent wholly out goes to -1336.
    home.Append(MoveX(Home, MiniProfileWidth - W() - 2, 9));
    home.AppendCallback([rect = Home] { SetActive(rect, false); });
    sequence.Insert(0, home);

    Sequence select = Track();
    // The screen is switched on before it gets "OnOpened", so its components are told when they
    // are already active.
    select.AppendCallback([help = MenuHelpButton, rect = SelectGame] {
        if (help)
            help->SetActive(false);
        SetActive(rect, true);
        Send(rect, "OnOpened");
    });
    // Select game comes in from a third of the width, not from beyond the edge, while Home slides
    // off to the left.
    PutAtX(SelectGame, W() / 3);
    select.Append(MoveX(SelectGame, 0, 8));
    sequence.Insert(0, select);
    Play(sequence);
}

void MenuAnimator::SelectGameToMainMenu() {
    if (Refused())
        return;
    Sequence sequence = Sequence::Create(this);

    Sequence home = Track();
    home.AppendCallback([rect = Home] { SetActive(rect, true); });
    home.Append(MoveX(Home, 0, 9));
    // The help button returns once Home has arrived, after its 9 frames.
    home.AppendCallback([help = MenuHelpButton] {
        if (help)
            help->SetActive(true);
    });
    sequence.Insert(0, home);

    Sequence select = Track();
    select.Append(MoveX(SelectGame, W() / 3, 8));
    // The slide takes 8 frames and the pause 2, so select game goes off at frame 10, one frame
    // after Home is in place.
    select.AppendInterval(Frames(2));
    select.AppendCallback([rect = SelectGame] { SetActive(rect, false); });
    sequence.Insert(0, select);
    Play(sequence);
}

void MenuAnimator::ProfileToHallOfFame() {
    if (Refused())
        return;
    // Placed to the left while the callback that switches it on has yet to run, so it doesn't
    // appear in its old position.
    PutAt(HallOfFame, {-W640(), 0});
    Sequence sequence = Sequence::Create(this);
    Sequence hall = Track();
    hall.AppendCallback([rect = HallOfFame] { SetActive(rect, true); });
    hall.Append(MoveX(HallOfFame, 0, 8));
    sequence.Insert(0, hall);
    // Appended to the parent, after the track, so "OnOpened" arrives when the 8-frame slide is
    // over.
    sequence.AppendCallback([rect = HallOfFame] { Send(rect, "OnOpened"); });
    Play(sequence);
}

void MenuAnimator::HallOfFameToProfile() {
    if (Refused())
        return;
    Sequence sequence = Sequence::Create(this);
    Sequence hall = Track();
    // "OnClosed" goes out at the start, while the screen is still active; it is switched off after
    // the slide.
    hall.AppendCallback([rect = HallOfFame] { Send(rect, "OnClosed"); });
    hall.Append(MoveX(HallOfFame, -W640(), 12));
    hall.AppendCallback([rect = HallOfFame] { SetActive(rect, false); });
    sequence.Insert(0, hall);
    Play(sequence);
}

void MenuAnimator::SelectGameToPrepareGame() {
    SelectGameToRightExpand(PrepareGame);
}

void MenuAnimator::PreparGameToSelectGame() {
    RightToSelectGameExpand(PrepareGame);
}

void MenuAnimator::SelectGameToSingleplayer() {
    SelectGameToRight(Singleplayer);
}

void MenuAnimator::SingleplayerToSelectGame() {
    RightToSelectGame(Singleplayer);
}

void MenuAnimator::SelectGameToRoomList() {
    SelectGameToRight(RoomsList);
}

void MenuAnimator::RoomListToSelectGame() {
    RightToSelectGame(RoomsList);
}

void MenuAnimator::SelectGameToRoomCreate() {
    SelectGameToRight(RoomsCreate);
}

void MenuAnimator::RoomCreateToSelectGame() {
    RightToSelectGame(RoomsCreate);
}

// The plain variants measure the offset by the safe width and the "Expand" ones by the full width.
// A screen must use the same kind both ways, or it would leave to a different place than it came
// from.
void MenuAnimator::SelectGameToRight(const ScreenRef& rightScreen) {
    SlideToRight(rightScreen, W640() / 3);
}

void MenuAnimator::SelectGameToRightExpand(const ScreenRef& rightScreen) {
    SlideToRight(rightScreen, W() / 3);
}

void MenuAnimator::RightToSelectGame(const ScreenRef& rightScreen) {
    SlideBackFromRight(rightScreen, W640() / 3);
}

void MenuAnimator::RightToSelectGameExpand(const ScreenRef& rightScreen) {
    SlideBackFromRight(rightScreen, W() / 3);
}

// Three tracks start together: the profile leaves in 4 frames and is switched off, select game
// moves out in 9, and the right screen comes in over 8. Select game stays active outside the view,
// so the way back has only to move it.
void MenuAnimator::SlideToRight(const ScreenRef& rightScreen, float fromX) {
    if (Refused())
        return;
    Sequence sequence = Sequence::Create(this);
    Sequence profile = Track();
    profile.Append(MoveX(UserProfile, -2 - W(), 4));
    profile.AppendCallback([rect = UserProfile] { SetActive(rect, false); });
    sequence.Insert(0, profile);
    sequence.Insert(0, MoveX(SelectGame, -2 - W(), 9));
    Sequence right = Track();
    right.AppendCallback([rightScreen] { SetActive(rightScreen, true); });
    PutAtX(rightScreen, fromX);
    right.Append(MoveX(rightScreen, 0, 8));
    sequence.Insert(0, right);
    Play(sequence);
}

void MenuAnimator::SlideBackFromRight(const ScreenRef& rightScreen, float toX) {
    // A return isn't refused: it cuts off a transition under way. No start positions are set here,
    // so the screens go on from wherever they were stopped.
    Kill();
    Sequence sequence = Sequence::Create(this);
    Sequence profile = Track();
    profile.AppendCallback([rect = UserProfile] { SetActive(rect, true); });
    // Back to the same x that Home takes when it leaves, not to 0.
    profile.Append(MoveX(UserProfile, MiniProfileWidth - W() - 2, 4));
    sequence.Insert(0, profile);
    sequence.Insert(0, MoveX(SelectGame, 0, 9));
    Sequence right = Track();
    right.Append(MoveX(rightScreen, toX, 8));
    right.AppendCallback([rightScreen] { SetActive(rightScreen, false); });
    sequence.Insert(0, right);
    Play(sequence);
}

void MenuAnimator::RoomsCreateToRoomsWaiting() {
    // Remembered so that `RoomsWaitingToLeft` knows which screen to bring back.
    _roomsLeftScreen = RoomsCreate;
    LeftToRoomsWaiting(RoomsCreate);
}

void MenuAnimator::RoomsListToRoomsWaiting() {
    _roomsLeftScreen = RoomsList;
    LeftToRoomsWaiting(RoomsList);
}

// Swaps two screens behind a blackout. The change happens after the first 12 frames, when the
// black is full, so neither screen is seen to vanish; the whole takes 24 frames, or 0.96 seconds.
Sequence MenuAnimator::CrossFade(const ScreenRef& off, const ScreenRef& on) {
    Sequence track = Track();
    track.AppendCallback([blackout = RoomsBlackout] { SetActive(blackout, true); });
    track.Append(Fade(RoomsBlackout, 1, 12, true));
    track.AppendCallback([off, on] {
        SetActive(on, true);
        SetActive(off, false);
    });
    track.Append(Fade(RoomsBlackout, 0, 12, true));
    track.AppendCallback([blackout = RoomsBlackout] { SetActive(blackout, false); });
    return track;
}

void MenuAnimator::LeftToRoomsWaiting(const ScreenRef& leftScreen) {
    if (Refused())
        return;
    Sequence sequence = Sequence::Create(this);
    sequence.Insert(0, CrossFade(leftScreen, RoomView));
    Play(sequence);
}

void MenuAnimator::RoomsWaitingToLeft() {
    Kill();
    Sequence sequence = Sequence::Create(this);
    Sequence track = Track();
    track.AppendCallback([blackout = RoomsBlackout] {
        Log::Info("MenuAnimator RoomsWaitingToLeft: RoomsBlackout on");
        SetActive(blackout, true);
    });
    track.Append(Fade(RoomsBlackout, 1, 12, true));
    // `_roomsLeftScreen` is read when the black is full, not when the method is called. The
    // component may be gone by then, hence the test of `self`; a screen that was never set is
    // skipped.
    track.AppendCallback([room = RoomView, self = Ref<MenuAnimator>(this)] {
        Log::Info("MenuAnimator RoomsWaitingToLeft: RoomView off");
        SetActive(room, false);
        if (self)
            SetActive(self->_roomsLeftScreen, true);
    });
    track.Append(Fade(RoomsBlackout, 0, 12, true));
    track.AppendCallback([blackout = RoomsBlackout] { SetActive(blackout, false); });
    sequence.Insert(0, track);
    Play(sequence);
}

// Jumps to the waiting room from whatever the menu shows, and sets the other screens as if the
// user had come through select game and the room list. `RoomsWaitingToLeft` then finds the list it
// expects.
void MenuAnimator::ShowRoomsWaitingImmediately() {
    Kill();
    _roomsLeftScreen = RoomsList;
    Sequence sequence = Sequence::Create(this);
    Sequence track = Track();
    track.AppendCallback([blackout = RoomsBlackout] { SetActive(blackout, true); });
    track.Append(Fade(RoomsBlackout, 1, 12, true));
    track.AppendCallback([self = Ref<MenuAnimator>(this)] {
        if (!self)
            return;
        MenuAnimator& a = *self;
        for (const ScreenRef* screen : {&a.UserProfile, &a.HallOfFame, &a.Home, &a.SelectGame, &a.PrepareGame,
                                        &a.Singleplayer, &a.RoomsList, &a.RoomsCreate})
            SetActive(*screen, false);
        // The loop has just switched select game off. It comes on again out of view, as
        // `SlideToRight` would have left it, ready to slide back.
        SetActive(a.SelectGame, true);
        PutAtX(a.SelectGame, -2 - W());
        PutAtX(a.UserProfile, -2 - W());
        PutAtX(a.Home, a.MiniProfileWidth - W() - 2);
        // The list stays off but is put in its final place, since the later return switches it on
        // without moving it.
        PutAt(a.RoomsList, {0, 0});
        SetActive(a.RoomView, true);
        Send(a.SelectGame, "OnOpened");
    });
    track.Append(Fade(RoomsBlackout, 0, 12, true));
    track.AppendCallback([blackout = RoomsBlackout] { SetActive(blackout, false); });
    sequence.Insert(0, track);
    Play(sequence);
}

// Passes an empty function, which the other overload tests before calling.
void MenuAnimator::ShowGameSelectImmediately() {
    ShowGameSelectImmediately(nullptr);
}

void MenuAnimator::ShowGameSelectImmediately(std::function<void()> midCallback) {
    Kill();
    _roomsLeftScreen = RoomsList;
    Sequence sequence = Sequence::Create(this);
    // Made transparent before it is switched on; otherwise black left from earlier could flash up
    // at full strength.
    SetAlpha(HomeBlackout, 0);
    SetActive(HomeBlackout, true);
    sequence.Append(Fade(HomeBlackout, 1, 12, false));
    sequence.AppendInterval(Frames(4));
    sequence.AppendCallback([self = Ref<MenuAnimator>(this), midCallback = std::move(midCallback)] {
        if (!self)
            return;
        MenuAnimator& a = *self;
        for (const ScreenRef* screen :
             {&a.HallOfFame, &a.Home, &a.PrepareGame, &a.Singleplayer, &a.RoomsList, &a.RoomsCreate})
            SetActive(*screen, false);
        SetActive(a.SelectGame, true);
        PutAt(a.SelectGame, {0, 0});
        if (a.SelectGameAnimations)
            a.SelectGameAnimations->ShowTab1Immediately();
        PutAtX(a.Home, a.MiniProfileWidth - W() - 2);
        SetActive(a.UserProfile, true);
        PutAtX(a.UserProfile, a.MiniProfileWidth - W() - 2);
        Send(a.SelectGame, "OnOpened");
        // Runs last, so the callback finds select game open and may rearrange the screens while
        // they are still covered.
        if (midCallback)
            midCallback();
    });
    sequence.AppendInterval(Frames(12));
    sequence.Append(Fade(HomeBlackout, 0, 12, false));
    sequence.AppendCallback([blackout = HomeBlackout] { SetActive(blackout, false); });
    sequence.SetAutoKill(true);
    sequence.Play();
}

// Lets select game be laid out first and then overrides it in the same covered moment.
// Singleplayer has to be switched on here, because the shared part turns it off.
// `SingleplayerToSelectGame` can slide back from the result.
void MenuAnimator::ShowSingleplayerImmediately() {
    ShowGameSelectImmediately([self = Ref<MenuAnimator>(this)] {
        if (!self)
            return;
        PutAtX(self->SelectGame, -2 - W());
        PutAtX(self->UserProfile, -2 - W());
        SetActive(self->UserProfile, false);
        PutAt(self->Singleplayer, {0, 0});
        SetActive(self->Singleplayer, true);
    });
}

void MenuAnimator::MainMenuToBottomScreen(const ScreenRef& bottom) {
    if (Refused())
        return;
    Sequence sequence = Sequence::Create(this);
    Sequence profile = Track();
    profile.Append(MoveX(UserProfile, -2 - W(), 4));
    profile.AppendCallback([rect = UserProfile] { SetActive(rect, false); });
    sequence.Insert(0, profile);
    Sequence screen = Track();
    // Moves the screen below the view before switching it on. This frame and the 3 of pause match
    // the 4 in which the profile leaves, so the screen rises from frame 4 to frame 10.
    screen.Append(MoveY(bottom, -H640(), 1));
    screen.AppendInterval(Frames(3));
    screen.AppendCallback([bottom] { SetActive(bottom, true); });
    screen.Append(MoveY(bottom, 0, 6).SetEase(Curve()));
    sequence.Insert(0, screen);
    // Sent from the parent once both tracks have ended.
    sequence.AppendCallback([bottom] { Send(bottom, "OnOpened"); });
    Play(sequence);
}

void MenuAnimator::BottomScreenToMainMenu(const ScreenRef& bottom) {
    if (Refused())
        return;
    Sequence sequence = Sequence::Create(this);
    // At time 0, while the bottom screen is still active.
    sequence.InsertCallback(0, [bottom] { Send(bottom, "OnClosed"); });
    Sequence profile = Track();
    profile.AppendCallback([rect = UserProfile] { SetActive(rect, true); });
    // Waits out the 6 frames in which the bottom screen sinks, then brings the profile back in 4.
    profile.AppendInterval(Frames(6));
    profile.Append(MoveX(UserProfile, MiniProfileWidth - W() - 2, 4));
    sequence.Insert(0, profile);
    Sequence screen = Track();
    screen.Append(MoveY(bottom, -H640(), 6).SetEase(Curve()));
    screen.AppendCallback([bottom] { SetActive(bottom, false); });
    sequence.Insert(0, screen);
    Play(sequence);
}

} // namespace qv
