#pragma once

#include "engine/bots/Stupid2Strategy.h"
#include "engine/model/GameCommand.h"
#include "platform/data/Json.h"
#include "platform/net/WebSocket.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace qv::gamesoak {

// One user of the back end played by a bot: it joins a rating game over HTTP, waits in the room over the socket, and
// plays its seat from the commands it gets, as a client would. It notes every move it saw, the moves of its own that
// were accepted, and any legal move of its own that was refused. It may drop its socket once and come back.
class SoakClient {
public:
    struct Options {
        std::string ServerUrl; // "http://127.0.0.1:PORT/"
        std::string UserId;
        std::string Token;
        int MaxDeals = 20;
        std::optional<int> DropAfterCommands; // Its socket drops once after so many game commands...
        double AwaySeconds = 0;               // ...and opens again so much later.
    };

    explicit SoakClient(Options options);

    void Start();
    // Reconnects when due; the rest happens in the socket's events.
    void Frame(double now);

    bool IsOver() const { return _over; }
    bool Dropped() const { return _dropped; }
    const std::string& GameId() const { return _gameId; }
    int Deals() const { return _deals; }
    int Position() const { return _position; }
    int MaxDeals() const { return _options.MaxDeals; }
    // Moves as "seat event value", the discards without their cards, the retakes without their seat.
    const std::vector<std::string>& Seen() const { return _seen; }
    // Its own moves as "seat event value", the discards without their cards.
    const std::vector<std::string>& Accepted() const { return _accepted; }
    const std::vector<std::string>& Faults() const { return _faults; }

private:
    void Connect();
    void Send(const std::string& topic, const std::string& event, platform::Json payload, std::string note = {});
    void OnMessage(const std::string& text);
    void OnCommand(const GameCommand& command, bool isReply);
    void Follow(const GameCommand& command);
    void Answer(const GameCommand& view);
    void Fault(const std::string& what);

    Options _options;
    std::unique_ptr<platform::WebSocket> _socket;
    std::string _roomId;
    std::string _gameId;
    int _ref = 0;
    std::map<std::string, std::string> _moves; // By ref: the move as the journal names it.
    std::optional<GameCommand> _last;          // The last view of the game.
    std::string _answered;                     // The turn answered last.
    std::vector<std::string> _seen;
    std::vector<std::string> _accepted;
    std::vector<std::string> _faults;
    Stupid2Strategy _strategy;
    int _commands = 0;
    int _deals = 0;
    int _position = 0;
    bool _dropped = false;
    std::optional<double> _reconnectAt;
    double _now = 0;
    bool _over = false;
};

// The form of a journal entry that its seat's client notes: a discard without its cards.
std::string OwnForm(const std::string& journalEntry);
// The form that every client can see: a retake without its seat, too.
std::string SeenForm(const std::string& journalEntry);

} // namespace qv::gamesoak
