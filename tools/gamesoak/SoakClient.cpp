/*
 * Plays one seat over HTTP and a WebSocket and keeps the account that RunSoak compares with the
 * journal. Start joins a rating game, Connect opens the socket, and messages go through OnMessage
 * to OnCommand, which follows the change since the last command, stores the new one and answers if
 * a move is asked for. Frame has to be called as time passes: it alone does the planned drop, the
 * reconnects and the closing at the end. _last links one command to the next, and is cleared when
 * a gap would make that comparison meaningless.
 */
#include "gamesoak/SoakClient.h"

#include "gamesoak/SeatMoves.h"

#include "core/records/json/JsonNode.h"
#include "engine/cards/CardStatus.h"
#include "platform/net/HttpClient.h"
#include "server/Channels.h"

#include <algorithm>
#include <set>

namespace qv::gamesoak {

using namespace platform;

namespace {

constexpr double RetryAfter = 1; // Seconds before a socket that the back end closed opens again.

bool IsGameCommand(const std::string& type) {
    static const std::set<std::string, std::less<>> types = {
        "update_game", "readycards", "retake",   "wait_for", "update_wait_for_bid", "update_wait_for_final_bid",
        "update_wait_for_play", "take_widow", "discard", "surrender", "results", "game_done"};
    return types.contains(type);
}

// Only the states whose moves Follow has to infer from the next command; taking the widow and
// discarding are announced by commands of their own.
bool IsTurnView(const GameCommand& view) {
    const bool turnType = view.CommandType == "wait_for" || view.CommandType == "update_game" ||
                          view.CommandType.starts_with("update_wait_for_");
    return turnType && (view.GameState == GameState::Bidding || view.GameState == GameState::FinalBid ||
                        view.GameState == GameState::Play);
}

bool IsOnTableOrTaken(const CardValue& card) {
    return CardStatus::IsTable(card.Status()) || CardStatus::IsTaken(card.Status());
}

std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

// Trailing spaces and a discard's cards are cut, to match the notes of MoveFor: in "2 discard x y"
// the first space is at 1, and substr(0, 9) leaves "2 discard".
std::string OwnForm(const std::string& journalEntry) {
    const std::string entry = Trimmed(journalEntry);
    const std::size_t event = entry.find(' ');
    if (event != std::string::npos && entry.compare(event + 1, 8, "discard ") == 0)
        return entry.substr(0, event + 8);
    return entry;
}

// A retake loses its seat, as Follow records it without one: "3 retake x" becomes "retake x".
// Other entries stay as OwnForm gives them.
std::string SeenForm(const std::string& journalEntry) {
    const std::string entry = OwnForm(journalEntry);
    const std::size_t event = entry.find(' ');
    if (event != std::string::npos && entry.compare(event + 1, 7, "retake ") == 0)
        return entry.substr(event + 1);
    return entry;
}

SoakClient::SoakClient(Options options) : _options(std::move(options)) {}

void SoakClient::Start() {
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = _options.ServerUrl + "api/rating_game/join";
    request.Headers = {{"Authorization", "Bearer " + _options.Token}};
    request.Form = HttpFields{{"gametype", "0"}};
    // The callback holds `this`, so the client has to outlive the request. A refused join sets
    // _over, so that the run does not wait for this client.
    Service<HttpClient>().Send(std::move(request), [this](const HttpResponse& response) {
        const JsonNode joined = JsonNode::Parse(response.Text());
        if (response.StatusCode != 200 || joined.Text("server") != "auto_room") {
            Fault("the rating join answered " + std::to_string(response.StatusCode) + " " + response.Text());
            _over = true;
            return;
        }
        _roomId = joined.Text("id");
        Connect();
    });
}

// Serves the first connection and the later ones. Whether _gameId is known tells them apart, so a
// socket lost before the game starts joins the room again.
void SoakClient::Connect() {
    _socket = std::make_unique<WebSocket>(_options.ServerUrl + "socket/websocket?user_id=" + _options.UserId +
                                          "&access_token=" + _options.Token);
    _socket->Opened.Subscribe([this] {
        if (_gameId.empty()) {
            Send("auto_room:" + _roomId, "phx_join", {{"message", "hello"}});
            return;
        }
        // Back after a drop: whatever was missed is read from the whole state.
        _last.reset();
        // The turn may be one already answered before the drop; if this were kept, its key could
        // match and the client would stay silent.
        _answered.clear();
        const std::string topic = "gameplay:" + _gameId;
        // Join first, then control, then the state: the reply to update_game is what sets _last
        // again in OnCommand.
        Send(topic, "phx_join", {{"message", "hello"}});
        Send(topic, "gameplay:recover_control", {{"message", "hello"}});
        Send(topic, "gameplay:update_game", {{"message", "hello"}});
    });
    _socket->MessageReceived.Subscribe([this](const std::string& text) { OnMessage(text); });
    const auto lost = [this] {
        // If one loss is reported as both closed and failed, the first report sets the time. A
        // client that is over does not come back.
        if (!_over && !_reconnectAt)
            _reconnectAt = _now + RetryAfter;
    };
    _socket->Closed.Subscribe([lost](const WebSocketClose&) { lost(); });
    _socket->Failed.Subscribe([lost](const WebSocketError&) { lost(); });
}

void SoakClient::Frame(double now) {
    _now = now;
    if (_over) {
        // _over can be set inside the socket's own callbacks, so the socket is destroyed here and
        // not while it is still calling.
        _socket.reset();
        return;
    }
    if (_options.DropAfterCommands && !_dropped && _commands >= *_options.DropAfterCommands && _socket) {
        _dropped = true;
        _socket.reset();
        // Set after the socket is gone, so the away time wins over whatever a close handler may
        // have put there.
        _reconnectAt = now + _options.AwaySeconds;
    }
    if (_reconnectAt && *_reconnectAt <= now) {
        // Cleared before connecting, since `lost` schedules nothing while a time is set.
        _reconnectAt.reset();
        Connect();
    }
}

void SoakClient::Send(const std::string& topic, const std::string& event, Json payload, std::string note) {
    if (!_socket)
        return;
    // The numbers go on across reconnects, so a late reply cannot be taken for the answer to
    // another move.
    const std::string ref = std::to_string(++_ref);
    // Only moves carry a note; their refs are how OnMessage tells a move's reply from the reply to
    // a join or a state request.
    if (!note.empty())
        _moves[ref] = std::move(note);
    _socket->Send(server::Channels::Frame(topic, event, payload, Json(ref))); // A closed one comes back to a resync.
}

void SoakClient::Fault(const std::string& what) {
    _faults.push_back("user " + _options.UserId + " in game " + (_gameId.empty() ? "?" : _gameId) + ": " + what);
}

void SoakClient::OnMessage(const std::string& text) {
    const JsonNode frame = JsonNode::Parse(text);
    const std::string topic = frame.Text("topic");
    const std::string event = frame.Text("event");
    const JsonNode payload = frame["payload"];
    if (topic == "auto_room:" + _roomId) {
        const JsonNode command = payload["command"];
        // Only the first game_start counts; once the game is known, further room messages are
        // ignored.
        if (event == "phx_reply" || command.Text("type") != "game_start" || !_gameId.empty())
            return;
        _gameId = command.Text("created_game_id");
        const std::string game = "gameplay:" + _gameId;
        _last.reset();
        Send(game, "phx_join", {{"message", "hello"}});
        Send(game, "gameplay:update_game", {{"message", "hello"}});
        return;
    }
    if (_gameId.empty() || topic != "gameplay:" + _gameId)
        return;
    if (event == "phx_reply") {
        const std::string ref = frame.Text("ref");
        const JsonNode response = payload["response"];
        if (const auto move = _moves.find(ref); move != _moves.end()) {
            // An accepted move is answered "ok" without a command; an "ok" that brings a command
            // back is counted as a refusal.
            if (payload.Text("status") == "ok" && response.Text("type") != "command")
                _accepted.push_back(move->second);
            else
                Fault("the legal move \"" + move->second + "\" was refused: " + text);
            _moves.erase(move);
            return;
        }
        if (response.Text("type") == "command")
            OnCommand(GameCommand(response["command"]), true);
        return;
    }
    if (payload.Text("type") == "command")
        OnCommand(GameCommand(payload["command"]), false);
}

void SoakClient::OnCommand(const GameCommand& command, bool isReply) {
    if (_over || !IsGameCommand(command.CommandType))
        return;
    // Counted before the check below, so commands that come ahead of the first whole state also
    // bring the planned drop nearer.
    ++_commands;
    if (!_last) {
        // Only a whole state starts the account, and a push before it is already in it.
        if (!isReply || command.CommandType != "update_game")
            return;
    } else {
        // Compares with _last, so it has to run before _last is replaced.
        Follow(command);
    }
    _last = command;
    _deals = command.GamePhase;
    _position = command.Position;
    // With a limit of 20, phases 0 to 19 are played, and the readycards of phase 20 ends the
    // client before it asks for that deal.
    if (command.CommandType == "game_done" ||
        (command.CommandType == "readycards" && command.GamePhase >= _options.MaxDeals)) {
        _over = true;
        return;
    }
    if (command.CommandType == "readycards")
        Send("gameplay:" + _gameId, "gameplay:deal", {{"message", "hello"}});
    Answer(command);
}

// Names the move that led from _last to this command. The mover is the seat _last was waiting for,
// as the new command may already wait for the next one.
void SoakClient::Follow(const GameCommand& command) {
    const GameCommand& before = *_last;
    const std::string seat = std::to_string(before.WaitFor);
    const std::string& type = command.CommandType;
    if (type == "take_widow" || type == "surrender" || type == "discard") {
        _seen.push_back(seat + " " + type);
        return;
    }
    if (type == "retake") {
        _seen.push_back("retake " + command.RetakeRule.value_or(""));
        return;
    }
    // Only wait_for and results are read as the outcome of a bid or a play; noting the update
    // commands too could count one move twice.
    if ((type != "wait_for" && type != "results") || !IsTurnView(before))
        return;
    if (before.GameState == GameState::Bidding || before.GameState == GameState::FinalBid) {
        const char* event = before.GameState == GameState::Bidding ? " bid " : " final_bid ";
        _seen.push_back(seat + event + std::to_string(SeatValue(command.Bids, before.WaitFor)));
        return;
    }
    // Taken cards count as laid, since the card that completes a trick may already be taken in the
    // new command. With a and b laid before and a, b and c now, the move is c.
    std::set<std::string, std::less<>> laid;
    for (const CardValue& card : before.Cards)
        if (IsOnTableOrTaken(card))
            laid.emplace(card.Id());
    for (const CardValue& card : command.Cards)
        if (IsOnTableOrTaken(card) && !laid.contains(card.Id())) {
            _seen.push_back(seat + " play " + std::string(card.Id()));
            return;
        }
    Fault("a play that laid no card: " + command.ToJSONText());
}

void SoakClient::Answer(const GameCommand& view) {
    if (!AsksForMove(view))
        return;
    // One answer a turn: a repeated view gives the same key, while each move followed lengthens
    // _seen and so changes it.
    const std::string key = std::to_string(view.GamePhase) + "/" + std::to_string(static_cast<int>(view.GameState)) +
                            "/" + std::to_string(_seen.size()) + "/" + std::to_string(view.RetakeCount);
    if (key == _answered)
        return;
    // Set before the move is chosen, so a view that allows none gives one fault and not another
    // for each repeat.
    _answered = key;
    std::string fault;
    if (auto move = MoveFor(view, _strategy, fault))
        Send("gameplay:" + _gameId, move->Event, std::move(move->Payload), std::move(move->Note));
    else
        Fault(fault);
}

} // namespace qv::gamesoak
