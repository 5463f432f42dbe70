/*
 * Runs the waiting screen of a free room, from the moment a room is chosen until the game takes
 * over or the user leaves. SetRoomId stores the room and has to come before the object is enabled,
 * because OnEnable joins the channel with it and subscribes to the events. Updates then refresh
 * the stake, the buttons and the player slots, and the user's absence from the list ends the stay.
 * LeaveRoom is the common way out after a kick, a stop, an error or a failed join; Lounch is the
 * way into the game and works once.
 */
#include "menu/rooms/RoomView.h"

#include "accounts/services/AnalyticsManager.h"
#include "backend/socket/CustomRoomChannel.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "core/services/CurrencyWallet.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/rooms/RoomPopupArgs.h"
#include "menu/rooms/RoomViewInviteOptions.h"
#include "menu/waiting/PrepareGameAnimations.h"
#include "menu/waiting/WaitingItem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

namespace {

// Can be null, so the callers test the result before using it.
CustomRoomChannel* Channel() {
    return CustomRoomChannel::Instance.Get();
}

CurrencyWallet* Currency() {
    return Managers::Instance()->Currency<CurrencyWallet>();
}

} // namespace

void RoomView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Confirm", &RoomView::Confirm);
    methods.Add("GetUpdateRoom", &RoomView::GetUpdateRoom);
    methods.Add("DebugStart", &RoomView::DebugStart);
    methods.Add("ShowRulesPopup", &RoomView::ShowRulesPopup);
    methods.Add("LeaveRoom", &RoomView::LeaveRoom);
    // Invoke in Lounch finds this method by its string name, so the two strings must stay the
    // same.
    methods.Add("LounchGamePlayWithoutLoading", &RoomView::LounchGamePlayWithoutLoading);
}

void RoomView::Awake() {
    // A second copy removes itself together with the canvas it sits in, and the first one stays
    // registered.
    if (Instance && Instance.Get() != this) {
        if (Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>())
            canvas->GetGameObject().Destroy();
        return;
    }
    Instance = this;
    // Hidden only after registering, so others can reach the view through Instance and set a room
    // before showing it.
    GetGameObject().SetActive(false);
}

void RoomView::SetRoomId(const std::string& roomname, const std::string& passcode, int chipsBet,
                         const std::string& roomId, const GameRules& gameRules) {
    Open(roomname, passcode, chipsBet, roomId, gameRules, "RoomView.SetRoomId With Rules ");
}

void RoomView::SetRoomId(const std::string& roomname, const std::string& passcode, int chipsBet,
                         const std::string& roomId) {
    // The default rules hold only until the first room update, which brings the room's own.
    Open(roomname, passcode, chipsBet, roomId, GameRules(), "RoomView.SetRoomId ");
}

void RoomView::Open(const std::string& roomname, const std::string& passcode, int chipsBet, const std::string& roomId,
                    const GameRules& gameRules, std::string_view logPrefix) {
    // Before the first profile arrives (a launch through an invitation link) the session names the user.
    _uid = Managers::Instance()->Preferences()->GetUserRating().Id;
    if (_uid.empty())
        _uid = Managers::Instance()->Preferences()->Session().UserId;
    // The role and the seat are unknown until an update lists the user, so anything left from an
    // earlier room is cleared here.
    _isMasterView = false;
    _roomId = roomId;
    _roomname = roomname;
    _passcode = passcode;
    _gameRules = gameRules;
    _chipsBet = chipsBet;
    _mainPosition = -1;
    if (RoomViewInviteOptions)
        RoomViewInviteOptions->SetRoomInfo(roomId, passcode);
    UpdateButtons();
    if (AnalyticsManager* analytics = Managers::Instance()->Analytics())
        analytics->SendJoinTableEvent();
    // The passcode stays out of the log.
    QDebug::Log(std::string(logPrefix) + roomId + ", uid: " + _uid + ", chipsBet: " + std::to_string(chipsBet) +
                ", roomname: " + roomname);
}

void RoomView::OnEnable() {
    // An absent passcode means that no room was set, while an empty one means a room without a
    // passcode and is accepted. LeaveRoom clears both values, so enabling the view again without
    // SetRoomId ends here and goes back.
    if (!_roomId || _roomId->empty() || !_passcode) {
        Unsubscribe();
        if (MenuAnimator)
            MenuAnimator->RoomsWaitingToLeft();
        if (CurrencyWallet* currency = Currency())
            currency->LeaveRoom();
        return;
    }
    QDebug::Log("RoomView.OnEnable roomId: " + *_roomId + (_passcode->empty() ? "" : ", with a passcode"));
    if (CurrencyWallet* currency = Currency())
        currency->JoinRoom();
    UpdateButtons();
    if (CustomRoomChannel* channel = Channel())
        channel->Join(_roomId, _passcode);
    Subscribe();
}

void RoomView::OnDisable() {
    Unsubscribe();
}

void RoomView::OnDestroy() {
    Unsubscribe();
    if (Instance.Get() == this)
        Instance = nullptr;
}

void RoomView::OnApplicationPause(bool paused) {
    // Events may have been missed while the app was paused, so the current state is requested on
    // return.
    if (!paused && GetGameObject().ActiveInHierarchy())
        GetUpdateRoom();
}

void RoomView::Subscribe() {
    CustomRoomChannel::Events& events = CustomRoomChannel::Lists();
    // Dropping old handlers first keeps a repeated call from handling an event twice.
    Unsubscribe();
    events.UpdateRoomReceived.Subscribe(this, &RoomView::OnUpdateState);
    events.PlayerJoined.Subscribe(this, &RoomView::OnPlayerJoined);
    events.UpdateState.Subscribe(this, &RoomView::OnUpdateState);
    events.PlayerKick.Subscribe(this, &RoomView::OnPlayerKick);
    events.GameStart.Subscribe(this, &RoomView::OnGameStart);
    events.GameStop.Subscribe(this, &RoomView::OnGameStop);
    events.Error.Subscribe(this, &RoomView::Error);
    events.JoinResult.Subscribe(this, &RoomView::JoinResult);
}

// Also runs when nothing is subscribed, for example from OnDisable after LeaveRoom.
void RoomView::Unsubscribe() {
    CustomRoomChannel::Events& events = CustomRoomChannel::Lists();
    events.UpdateRoomReceived.Unsubscribe(this);
    events.PlayerJoined.Unsubscribe(this);
    events.UpdateState.Unsubscribe(this);
    events.PlayerKick.Unsubscribe(this);
    events.GameStart.Unsubscribe(this);
    events.GameStop.Unsubscribe(this);
    events.Error.Unsubscribe(this);
    events.JoinResult.Unsubscribe(this);
}

void RoomView::Confirm() {
    if (CustomRoomChannel* channel = Channel())
        channel->Confirm();
}

void RoomView::GetUpdateRoom() {
    if (CustomRoomChannel* channel = Channel())
        channel->UpdateRoom();
}

void RoomView::DebugStart() {
    if (CustomRoomChannel* channel = Channel())
        channel->DebugStartRoom();
}

void RoomView::ShowRulesPopup() {
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(PopupType::RoomRules, std::make_shared<RoomRulesArgs>(_gameRules));
}

void RoomView::UpdateButtons() {
    // Once the hand-over has begun, input stays blocked whatever arrives.
    if (BlockUI)
        BlockUI->SetActive(_lounched);
    if (BidLabel)
        BidLabel->SetText(std::to_string(_chipsBet));
    // Shown unconditionally; UpdateUserList hides it again if the user has confirmed.
    // UpdateButtons must therefore run before it.
    if (ReadyButton)
        ReadyButton->SetActive(true);
}

void RoomView::UpdateRoom(const GameCommand& command, std::string_view logLine) {
    QDebug::Log(std::string(logLine));
    // Set before UpdateUserList, which passes the role on to the slots.
    _isMasterView = command.RoomOwner == _uid;
    _roomname = command.RoomName;
    _chipsBet = command.ChipsBet;
    _gameRules = command.GameRules;
    UpdateButtons();
    // False means that LeaveRoom has already run, so nothing more may be done with this room.
    if (!UpdateUserList(command))
        return;
    UpdatePlayersList(command);
    // A game already under way launches from here too, without waiting for a GameStart event.
    if (static_cast<int>(command.GameState) > 0)
        Lounch(command.CreatedGameId);
}

void RoomView::OnPlayerJoined(const GameCommand& command) {
    UpdateRoom(command, "RoomView.OnPlayerJoined");
}

void RoomView::OnUpdateState(const GameCommand& command) {
    UpdateRoom(command, "RoomView.OnUpdateState");
}

// Pairs slots with players by index. With three slots and two players the third is emptied, as is
// a slot whose player entry is null. A user listed beyond the last slot counts as not found.
bool RoomView::UpdateUserList(const GameCommand& command) {
    bool found = false;
    for (std::size_t i = 0; i < RoomViewItems.size(); ++i) {
        WaitingItem* slot = RoomViewItems[i].Get();
        if (i >= command.Players.size() || !command.Players[i]) {
            if (slot)
                slot->SetEmptyState();
            continue;
        }
        const UserItem& player = *command.Players[i];
        const bool isMaster = command.RoomOwner == player.Id;
        if (player.Id == _uid) {
            // Kept so that OnPlayerKick can tell whether the kicked seat is the user's own.
            _mainPosition = player.Position;
            found = true;
            if (player.Confirm && ReadyButton)
                ReadyButton->SetActive(false);
        }
        if (slot) {
            slot->SetFullState(player, _isMasterView, isMaster);
            slot->SetReady(player.Confirm);
        }
    }
    if (!found) {
        QDebug::Log("RoomView Main Player Not Found");
        LeaveRoom();
    }
    return found;
}

// Collects the ids without the empty seats, so positions in this list are not seat numbers.
void RoomView::UpdatePlayersList(const GameCommand& command) {
    _players.clear();
    for (const auto& player : command.Players)
        if (player)
            _players.push_back(player->Id);
    if (RoomViewInviteOptions)
        RoomViewInviteOptions->SetPlayers(_players);
}

void RoomView::OnPlayerKick(const GameCommand& command) {
    QDebug::Log("RoomView.OnPlayerKick ActionPlayer: " + std::to_string(command.ActionPlayer) +
                ", _mainPosition: " + std::to_string(_mainPosition));
    // A kick names a seat and not a user id, so it is compared with the seat from the latest
    // update.
    if (command.ActionPlayer == _mainPosition) {
        LeaveRoom();
        return;
    }
    _isMasterView = command.RoomOwner == _uid;
    UpdateButtons();
    if (UpdateUserList(command))
        UpdatePlayersList(command);
}

void RoomView::OnGameStart(const GameCommand& command) {
    QDebug::Log("RoomView.OnGameStart");
    _isMasterView = command.RoomOwner == _uid;
    UpdateButtons();
    // Launches only if the user is still in the list; otherwise UpdateUserList has already left
    // the room.
    if (UpdateUserList(command))
        Lounch(command.CreatedGameId);
}

void RoomView::OnGameStop(const GameCommand&) {
    QDebug::Log("RoomView.OnGameStop");
    LeaveRoom();
}

void RoomView::Error(const ErrorDTO&) {
    QDebug::Log("RoomView.Error");
    LeaveRoom();
}

void RoomView::JoinResult(const JoinResultDTO& result) {
    QDebug::Log(std::string("JoinResult: ") + (result.Success ? "True" : "False") + " Code: " +
                std::to_string(result.Code) + ", Reason: " + result.Reason);
    if (result.Success)
        return;
    // Leaves first, so the error popup opens after the way back has started.
    LeaveRoom();
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(PopupType::RoomJoinError, std::make_shared<RoomErrorArgs>(result.Code));
}

// The owner closes the room and then ends the channel. A guest just leaves, and ends the channel
// as well only when forget is set. The choice rests on the role from the latest update.
void RoomView::QuitChannel(bool forget) {
    CustomRoomChannel* channel = Channel();
    if (!channel)
        return;
    if (_isMasterView) {
        channel->CloseRoom();
        channel->Terminame();
    } else {
        channel->Leave();
        if (forget)
            channel->Terminame();
    }
}

void RoomView::LeaveRoom() {
    QDebug::Log("RoomView.LeaveRoom");
    QuitChannel(false);
    Unsubscribe();
    if (MenuAnimator)
        MenuAnimator->RoomsWaitingToLeft();
    if (CurrencyWallet* currency = Currency())
        currency->LeaveRoom();
    // Cleared last; from here on LeaveRoomSilent does nothing.
    _roomId.reset();
    _passcode.reset();
}

// Leaves without the menu transition or the wallet call, and simply hides the view. It keeps
// _roomId and _passcode.
void RoomView::LeaveRoomSilent() {
    if (!_roomId)
        return;
    QuitChannel(true);
    Unsubscribe();
    GetGameObject().SetActive(false);
}

void RoomView::Lounch(const std::string& gameId) {
    // A room update and GameStart can both ask for the launch; the first one wins and its game id
    // is kept.
    if (_lounched)
        return;
    _lounched = true;
    if (BlockUI)
        BlockUI->SetActive(true);
    for (const Ref<WaitingItem>& slot : RoomViewItems)
        if (slot)
            slot->HideKickButton();
    if (AnalyticsManager* analytics = Managers::Instance()->Analytics())
        analytics->SendTableStartEvent();
    // Stored before the delayed call, so the id is in place when the game scene loads.
    Managers::Instance()->Preferences()->SetGameId(gameId);
    Invoke("LounchGamePlayWithoutLoading", LounchDelay);
}

void RoomView::LounchGamePlayWithoutLoading() {
    // Drops a call still pending, so a direct call is not followed by a second hand-over.
    CancelInvoke("LounchGamePlayWithoutLoading");
    // The callbacks run later and the view may be gone by then, so they hold a Ref and test it
    // instead of capturing this.
    const Ref<RoomView> self(this);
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

void RoomView::LoadGameScene() {
    // Stops room events first, so a late error or kick cannot call LeaveRoom while the game is
    // loading.
    Unsubscribe();
    PrepareGameAnimations::KeepAndLoadGamePlay(RootCanvas.Get());
}

void RoomView::OnHideLoadingScreenComplete() {
    PrepareGameAnimations::DestroyWithCanvas(*this, RootCanvas.Get());
}

} // namespace qv
