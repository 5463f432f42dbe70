/*
 * Runs the waiting screen of an automatic room, from joining to the game scene. SetRoomId has to
 * come before the object is activated: OnEnable joins the stored room and subscribes to the
 * channel's events, and does nothing without an id. Room messages redraw the player slots and,
 * once a game exists, lead through StartGame to a single hand-over. Stops, errors and failed joins
 * all end in Leave. The loading animation calls back to load the scene and later to destroy this
 * screen.
 */
#include "menu/waiting/AutoRoomPrepare.h"

#include "accounts/services/AnalyticsManager.h"
#include "backend/socket/AutoRoomChannel.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "core/services/CurrencyWallet.h"
#include "core/text/widgets/ScrollingTextManger.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/waiting/PrepareGameAnimations.h"
#include "menu/waiting/WaitingItem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/time/Clock.h"
#include "platform/ui/text/RichText.h"

namespace qv {

using namespace platform;

namespace {

AnalyticsManager* Analytics() {
    return Managers::Instance()->Analytics();
}

} // namespace

void AutoRoomPrepare::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Leave", &AutoRoomPrepare::Leave);
    methods.Add("LounchLoadingScreen", &AutoRoomPrepare::LounchLoadingScreen);
    methods.Add("LounchGamePlayWithoutLoading", &AutoRoomPrepare::LounchGamePlayWithoutLoading);
}

void AutoRoomPrepare::Awake() {
    // A second screen removes itself with its whole canvas and leaves Instance alone. The first
    // one registers and then deactivates itself, to wait for a room.
    if (Instance && Instance.Get() != this) {
        // The fields may not be set yet; the screen's canvas is the nearest.
        if (Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>())
            canvas->GetGameObject().Destroy();
        return;
    }
    Instance = this;
    GetGameObject().SetActive(false);
}

float AutoRoomPrepare::Now() const {
    return static_cast<float>(Service<Clock>().Time());
}

std::array<std::string, 3> AutoRoomPrepare::NameLines(const std::vector<std::string>& names, const std::string& own) {
    std::array<std::string, 3> lines{"    ", "    ", "    "};
    // The split is by index. Nine names give third = 3: indices 0 to 3 go to the first line, 4 and
    // 5 to the second, 6 to 8 to the last. Lines without names keep their four spaces.
    const std::size_t third = names.size() / 3;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string& line = i <= third ? lines[0] : i < 2 * third ? lines[1] : lines[2];
        line += names[i] == own ? OwnColor : OtherColor;
        // Escaped before it joins the markup, so a name containing a tag is shown as text and
        // can't change the colours.
        line += EscapeRichText(names[i]);
        line += "</color>    ";
    }
    return lines;
}

void AutoRoomPrepare::SetRoomId(const std::string& roomId, const std::vector<std::string>& players) {
    _roomId = roomId;
    _players = players;
    // The waiting time sent on game start or on leaving is counted from here, not from the moment
    // the screen appears.
    _startTime = Now();
    if (AnalyticsManager* analytics = Analytics())
        analytics->SendAutoRoomJoinEvent();
    const auto lines = NameLines(players, Managers::Instance()->Preferences()->GetUserRating().Username());
    const Ref<ScrollingTextManger> hints[] = {PlayersHint1, PlayersHint2, PlayersHint3};
    for (int i = 0; i < 3; ++i)
        if (hints[i])
            hints[i]->SetText(lines[i]);
}

void AutoRoomPrepare::StartGame(const std::string& gameId) {
    // The id is stored before the hand-over, which may load the game scene at once when there are
    // no animations.
    Managers::Instance()->Preferences()->SetGameId(gameId);
    BeginHandOver();
}

void AutoRoomPrepare::LounchLoadingScreen() {
    BeginHandOver();
}

void AutoRoomPrepare::LounchGamePlayWithoutLoading() {
    BeginHandOver();
}

void AutoRoomPrepare::BeginHandOver() {
    // One game start can reach this twice, through UpdateRoomState and GameStartEvent, and later
    // room messages can repeat it. The flag lets the first call through, and nothing in this class
    // resets it.
    if (_loadingStarted)
        return;
    _loadingStarted = true;
    StartLoadGameScene();
}

void AutoRoomPrepare::GetUpdateRoom() {
    if (AutoRoomChannel::Instance)
        AutoRoomChannel::Instance->GetUpdateRoom();
}

void AutoRoomPrepare::OnEnable() {
    if (_roomId.empty())
        return;
    // Clears slots left from an earlier room before the new one answers.
    SetEmptyState(0);
    if (AutoRoomChannel::Instance)
        AutoRoomChannel::Instance->Join(_roomId);
    if (CurrencyWallet* currency = Managers::Instance()->Currency<CurrencyWallet>())
        currency->JoinRatingGame();
    Subscribe();
}

void AutoRoomPrepare::OnDisable() {
    if (!_roomId.empty())
        UnSubscribe();
}

void AutoRoomPrepare::OnDestroy() {
    UnSubscribe();
    // A duplicate that is being destroyed must not clear the reference to the screen in use.
    if (Instance.Get() == this)
        Instance = nullptr;
}

void AutoRoomPrepare::OnApplicationPause(bool paused) {
    // After a pause the room is requested again, but only while the screen is visible.
    if (!paused && GetGameObject().ActiveInHierarchy())
        GetUpdateRoom();
}

void AutoRoomPrepare::SetEmptyState(int from) {
    for (std::size_t i = static_cast<std::size_t>(from); i < UserItemViews.size(); ++i)
        if (UserItemViews[i]) {
            UserItemViews[i]->SetInitState();
            UserItemViews[i]->SetEmptyState();
        }
}

void AutoRoomPrepare::Subscribe() {
    AutoRoomChannel::Events& events = AutoRoomChannel::Lists();
    events.PlayerJoined.Subscribe(this, &AutoRoomPrepare::UpdateRoomState);
    events.PlayerLeft.Subscribe(this, &AutoRoomPrepare::UpdateRoomState);
    // Game start has two handlers: one redraws the players, the other records the waiting time.
    // Both may call StartGame.
    events.GameStart.Subscribe(this, &AutoRoomPrepare::UpdateRoomState);
    events.GameStart.Subscribe(this, &AutoRoomPrepare::GameStartEvent);
    events.RoomStop.Subscribe(this, &AutoRoomPrepare::RoomStop);
    events.Error.Subscribe(this, &AutoRoomPrepare::Error);
    events.JoinResult.Subscribe(this, &AutoRoomPrepare::JoinResult);
    events.UpdateRoom.Subscribe(this, &AutoRoomPrepare::UpdateRoomState);
}

void AutoRoomPrepare::UnSubscribe() {
    // The lists are reached without a channel instance, so this also works after the channel is
    // gone. It can run several times for one screen, from Leave, OnDisable and OnDestroy. A list
    // added in Subscribe needs its line here too.
    AutoRoomChannel::Events& events = AutoRoomChannel::Lists();
    events.PlayerJoined.Unsubscribe(this);
    events.PlayerLeft.Unsubscribe(this);
    events.GameStart.Unsubscribe(this);
    events.RoomStop.Unsubscribe(this);
    events.Error.Unsubscribe(this);
    events.JoinResult.Unsubscribe(this);
    events.UpdateRoom.Unsubscribe(this);
}

void AutoRoomPrepare::UpdateRoomState(const RoomDTO& room) {
    UpdatePlayersList(room.Players);
    // Any room message can start the game, not just the start event, so a refresh that already
    // reports state 1 is enough.
    if (room.GameState == 1)
        StartGame(room.CreatedGameId);
}

void AutoRoomPrepare::UpdatePlayersList(const std::vector<UserRating>& players) {
    for (std::size_t i = 0; i < UserItemViews.size(); ++i) {
        if (!UserItemViews[i])
            continue;
        // Slots follow the order of the players. With 3 players and 5 slots the last two are
        // emptied; players beyond the last slot are not drawn.
        if (i < players.size())
            UserItemViews[i]->SetFullState(players[i]);
        else
            UserItemViews[i]->SetEmptyState();
    }
}

void AutoRoomPrepare::GameStartEvent(const RoomDTO& room) {
    StartGame(room.CreatedGameId);
    // Seconds since SetRoomId: a start at 12.5 and a game found at 40 give 27.5, kept in the
    // preferences and sent to analytics.
    const float waited = Now() - _startTime;
    Managers::Instance()->Preferences()->RatingGameFoundDuration = waited;
    if (AnalyticsManager* analytics = Analytics())
        analytics->SendRatingGameStartEvent(waited, room.Rules);
}

void AutoRoomPrepare::RoomStop(const RoomDTO&) {
    Leave();
}

void AutoRoomPrepare::Error(const ErrorDTO&) {
    Leave();
}

void AutoRoomPrepare::JoinResult(const JoinResultDTO& result) {
    if (!result.Success)
        Leave();
}

void AutoRoomPrepare::Leave() {
    QDebug::Log("AutoRoom Leave Button");
    if (AnalyticsManager* analytics = Analytics())
        analytics->SendAutoRoomLeaveEvent(Now() - _startTime);
    if (CurrencyWallet* currency = Managers::Instance()->Currency<CurrencyWallet>())
        currency->LeaveRatingGame();
    // Unsubscribes before telling the channel, so that a message caused by leaving, such as a room
    // stop, can't call Leave again.
    UnSubscribe();
    if (AutoRoomChannel::Instance)
        AutoRoomChannel::Instance->Leave();
    if (MenuAnimator)
        MenuAnimator->PreparGameToSelectGame();
}

void AutoRoomPrepare::StartLoadGameScene() {
    // The callbacks run later from the animation, when the screen may already be destroyed. The
    // Ref then tests false, where a plain this would dangle.
    const Ref<AutoRoomPrepare> self(this);
    PrepareGameAnimations::HandOver(
        RootCanvas.Get(), Animations.Get(),
        [self] {
            if (self)
                self->LoadGameScene();
        },
        [self] {
            if (self)
                self->OnHideLoadingScreenComplete();
        });
}

void AutoRoomPrepare::LoadGameScene() {
    // The screen outlives the menu scene for the rest of the animation, so it must stop reacting
    // to room events first.
    UnSubscribe();
    PrepareGameAnimations::KeepAndLoadGamePlay(RootCanvas.Get());
}

void AutoRoomPrepare::OnHideLoadingScreenComplete() {
    PrepareGameAnimations::DestroyWithCanvas(*this, RootCanvas.Get());
}

} // namespace qv
