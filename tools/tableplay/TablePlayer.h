#pragma once

#include "engine/bots/Stupid2Strategy.h"
#include "engine/model/GameCommand.h"
#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qv {
class Card;
class Quorvane;
} // namespace qv

namespace qv::tableplay {

// Plays the user's seat of the gameplay scene as a person would: it reads the last command the table got, decides
// with a bot's strategy, and acts only through the pointer, pressing the panels' buttons and dragging cards.
class TablePlayer {
public:
    struct Options {
        std::uint64_t Seed = 7;
        std::optional<std::filesystem::path> Shots; // A picture per phase goes here.
        double SilentSeconds = 30;                  // Of game time without a command: the game is stuck.
        bool Idle = false;                          // The user never acts, which shows the report of a stuck game.
        // A game of the back end: the table opens once its bots have sat down, and the game ends at the podium
        // that follows "update_game_done".
        bool Online = false;
        // Called at each phase that a picture shows, with the picture's name, whether or not pictures are written.
        std::function<void(const std::string& phase)> AtShot;
    };

    enum class Progress { Playing, Done, Failed };

    explicit TablePlayer(Options options) : _options(std::move(options)) {}

    // Plays one game in the current engine: offline, the scene "game play" must be loaded; online, it may open later.
    // 0 at the podium; 1, with the reason on standard error, when the game is stuck or an error is logged.
    int Run();

    // For a driver that steps the engine itself: what the user does after a frame. Done once the podium shows with
    // its buttons; failed, with the report on standard error, when the game is stuck, an error was logged, or the end
    // screens cannot be seen and pressed.
    Progress Tick();

    // Hands a logged line to the player: the link's commands and the errors.
    void Observe(bool isError, const std::string& line);

    // The game's last command came ("game_done" offline, "update_game_done" online).
    bool GameDone() const { return _gameDone; }
    // The commands of the game, in order, as "entry" names.
    const std::vector<std::string>& Entries() const { return _entries; }

private:
    using Gesture = std::function<void()>;

    void Frame();
    bool Decide(Quorvane& table);
    void TakeShots(Quorvane& table);
    void Shoot(const std::string& phase);
    int Fail(const std::string& reason);

    // The gestures of a press on a control; false, doing nothing, while something covers it or it is locked.
    bool Press(const platform::GameObject* object);
    bool Press(const platform::GameObject& root, std::string_view path) { return Press(root.Find(path)); }
    // Drags a card of the user's hand to a world point.
    bool Drag(const Card& card, platform::Vector3 to);
    void Wait(int frames);

    bool AnswerBid(Quorvane& table, bool final);
    bool AnswerDiscard(Quorvane& table);
    bool AnswerPlay(Quorvane& table);
    Card* HandCard(Quorvane& table, const std::string& id) const;
    bool IsOwnTurn() const;

    Options _options;
    std::deque<Gesture> _gestures;
    std::optional<GameCommand> _last;
    std::string _lastEntry;
    std::string _lastText;
    double _lastCommandTime = -1; // Set on the first frame.
    std::optional<std::string> _error;
    std::optional<std::string> _seatTaken; // Online: how a bot came to play the user's seat.
    std::string _phase = "start";
    std::set<std::string> _shot;
    Stupid2Strategy _strategy;

    // What the current turn has had done, so that each turn is answered once.
    int _turnSerial = 0;
    int _answeredSerial = -1;
    double _panelSeenAt = -1;
    double _trickSeenAt = -1;
    double _answeredAt = -1;
    std::optional<std::array<CardValue, 2>> _discard; // The chosen cards, each with its receiver as its status.
    double _lastTrickShownAt = -1;
    bool _promotion = false;
    bool _podium = false;
    std::optional<std::string> _endFailure; // Why the end screens cannot be used.
    bool _failed = false;
    bool _gameDone = false;
    std::vector<std::string> _entries;
};

} // namespace qv::tableplay
