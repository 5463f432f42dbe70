/*
 * Drives one rating game from sign-in to table as a small state machine: SigningIn, Joining,
 * Waiting, Done, with Failed as the other end. Update starts it, the HTTP answer moves it on, and
 * the room's start event finishes it; an answer that names a running game skips Waiting. Done and
 * Failed are final, so nothing is retried. The subscription to the shared room lists lasts from
 * the answer to Open, Fail or the component's end.
 */
#include "app/RatingGameShortcut.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "backend/socket/AutoRoomChannel.h"
#include "backend/socket/ChannelSocket.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace qv {

using namespace platform;

namespace {

constexpr int RatingGameType = 0;

} // namespace

// LaunchClient calls this before it loads the first scene, so the object has to survive that load
// and the way to the main menu. The managers must be initialised already, since OnEnable looks for
// their socket.
RatingGameShortcut& RatingGameShortcut::Create() {
    GameObject& object = GameObject::Create(ObjectName);
    object.KeepAcrossScenes();
    return object.AddComponent<RatingGameShortcut>();
}

void RatingGameShortcut::OnEnable() {
    // Without a socket _socketOpened stays false, and Update then waits without joining.
    if (WsWrapper* socket = ChannelSocket())
        socket->ConnectionOpened.Subscribe(this, &RatingGameShortcut::OnSocketOpened);
}

void RatingGameShortcut::OnDisable() {
    if (WsWrapper* socket = ChannelSocket())
        socket->ConnectionOpened.Unsubscribe(this);
}

void RatingGameShortcut::Update() {
    // The channels join their topics once the socket has told them it opened; a room joined before would be
    // joined twice.
    if (_state != State::SigningIn || !_socketOpened)
        return;
    Managers& managers = *Managers::Instance();
    // Tried again on every update until the sign-in is through and the menu is the current scene.
    if (!managers.Auth() || !managers.Auth()->IsAuthorized() ||
        Service<SceneManager>().CurrentName() != SceneNames::MainMenu)
        return;
    Join();
}

// The lists are reached statically and do not belong to this component, so a subscription left
// behind would call into a destroyed object.
void RatingGameShortcut::OnDestroy() {
    AutoRoomChannel::Lists().GameStart.Unsubscribe(this);
}

void RatingGameShortcut::Join() {
    // Set before the request goes out, so that the next Update does not send a second join.
    _state = State::Joining;
    Log::Info("RatingGameShortcut: joining a rating game");
    // The answer may come after the component is gone; the Ref then tests false and the answer is
    // dropped.
    Managers::Instance()->Http()->JoinRatingGame(
        RatingGameType, [self = Ref<RatingGameShortcut>(this)](const HttpResponseResult& result,
                                                            const std::optional<JoinGameResult>& joined) {
            if (self)
                self->OnJoined(result, joined);
        });
}

void RatingGameShortcut::OnJoined(const HttpResponseResult& result, const std::optional<JoinGameResult>& joined) {
    if (!joined)
        return Fail("the rating join failed with status " + std::to_string(result.StatusCode));
    // Here RoomId holds the id of a game that already runs, so there is no room to wait in.
    if (joined->Server == "gameplay")
        return Open(joined->RoomId);
    if (joined->Server != "auto_room" || joined->RoomId.empty())
        return Fail("the rating join answered \"" + joined->Server + "\" without a room");
    AutoRoomChannel* channel = AutoRoomChannel::Instance;
    if (!channel)
        return Fail("there is no automatic-room channel");
    // The id, the state and the subscription are in place before the channel joins, so a start
    // that follows at once passes the test in OnGameStart.
    _roomId = joined->RoomId;
    _state = State::Waiting;
    AutoRoomChannel::Lists().GameStart.Subscribe(this, &RatingGameShortcut::OnGameStart);
    channel->Join(_roomId);
    Log::Info("RatingGameShortcut: waiting in room " + _roomId);
}

void RatingGameShortcut::OnGameStart(const RoomDTO& room) {
    // The event also reports other rooms, and a repeated one finds the state no longer Waiting.
    if (_state != State::Waiting || room.Id != _roomId)
        return;
    if (room.CreatedGameId.empty())
        return Fail("room " + _roomId + " started without a game");
    Open(room.CreatedGameId);
}

void RatingGameShortcut::Open(const std::string& gameId) {
    // Also reached without a subscription, when the join answered with a running game.
    AutoRoomChannel::Lists().GameStart.Unsubscribe(this);
    if (gameId.empty())
        return Fail("the running game has no id");
    _state = State::Done;
    Log::Info("RatingGameShortcut: opening game " + gameId);
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // LoadScene is given just a scene name, so the game's id and the online mode travel through
    // the preferences and must be set before it.
    preferences.SetSingleplayerEnabled(false);
    preferences.SetGameId(gameId);
    Managers::Instance()->Scenes()->LoadScene(SceneNames::GamePlay);
}

// Keeps the reason for Failure() and leaves the component in place; Update does nothing in this
// state.
void RatingGameShortcut::Fail(const std::string& reason) {
    AutoRoomChannel::Lists().GameStart.Unsubscribe(this);
    _state = State::Failed;
    _failure = reason;
    Log::Error("RatingGameShortcut: " + reason);
}

} // namespace qv
