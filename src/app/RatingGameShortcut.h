#pragma once

#include "backend/records/JoinGameResult.h"
#include "backend/records/RoomDTO.h"
#include "core/records/HttpResponseResult.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace qv {

// A development shortcut to a rating game: once the device has signed in and the main menu stands, it joins a rating
// game, waits in its automatic room for the bots and opens the scene "game play" on the game. It acts once a run.
class RatingGameShortcut : public platform::Component {
public:
    static constexpr const char* ObjectName = "Rating Game Shortcut";

    // Kept across scenes, until the game's scene opens.
    static RatingGameShortcut& Create();

    // The game's table has been asked for.
    bool IsDone() const { return _state == State::Done; }
    // Why it stopped; empty while it goes on or once it is done.
    const std::string& Failure() const { return _failure; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class State { SigningIn, Joining, Waiting, Done, Failed };

    void OnSocketOpened() { _socketOpened = true; }
    void Join();
    void OnJoined(const HttpResponseResult& result, const std::optional<JoinGameResult>& joined);
    void OnGameStart(const RoomDTO& room);
    void Open(const std::string& gameId);
    void Fail(const std::string& reason);

    State _state = State::SigningIn;
    std::string _roomId;
    std::string _failure;
    bool _socketOpened = false;
};

} // namespace qv
