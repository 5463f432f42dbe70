#pragma once

#include "backend/records/JoinResultDTO.h"
#include "core/records/ErrorDTO.h"
#include "engine/model/GameCommand.h"
#include "engine/model/GameRules.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

class FreeRoomPrepareAnimations;
class MenuAnimator;
class RoomViewInviteOptions;
class WaitingItem;

// The free room's waiting room: its players, stake and rules, the ready and kick controls, leaving, and the
// hand-over to the game scene once the back end starts the room's game.
class RoomView : public platform::Component {
public:
    static inline platform::Ref<RoomView> Instance;

    static constexpr float LounchDelay = 0.5f;

    platform::Ref<qv::MenuAnimator> MenuAnimator;
    platform::Ref<FreeRoomPrepareAnimations> Animations;
    platform::Ref<platform::Text> BidLabel;
    platform::Ref<platform::GameObject> ReadyButton;
    platform::Ref<platform::GameObject> BlockUI;
    platform::Ref<platform::GameObject> DebugStartButton;
    std::vector<platform::Ref<WaitingItem>> RoomViewItems;
    platform::Ref<qv::RoomViewInviteOptions> RoomViewInviteOptions;
    platform::Ref<platform::Canvas> RootCanvas;

    // Opens a room; the menu move that follows activates the waiting room, which joins the room's channel.
    void SetRoomId(const std::string& roomname, const std::string& passcode, int chipsBet, const std::string& roomId,
                   const GameRules& gameRules);
    // The room's rules arrive with its first state.
    void SetRoomId(const std::string& roomname, const std::string& passcode, int chipsBet, const std::string& roomId);

    void Confirm();
    void GetUpdateRoom();
    void DebugStart();
    void ShowRulesPopup();
    void LeaveRoom();
    void LeaveRoomSilent();
    void LounchGamePlayWithoutLoading();

    const std::optional<std::string>& RoomId() const { return _roomId; }
    bool IsMasterView() const { return _isMasterView; }
    int MainPosition() const { return _mainPosition; }
    const std::vector<std::string>& Players() const { return _players; }
    const GameRules& Rules() const { return _gameRules; }
    const std::string& RoomName() const { return _roomname; }
    bool Lounched() const { return _lounched; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void Open(const std::string& roomname, const std::string& passcode, int chipsBet, const std::string& roomId,
              const GameRules& gameRules, std::string_view logPrefix);
    void Subscribe();
    void Unsubscribe();
    void UpdateButtons();
    // False when the user is not among the players, and so has left.
    bool UpdateUserList(const GameCommand& command);
    void UpdatePlayersList(const GameCommand& command);
    void UpdateRoom(const GameCommand& command, std::string_view logLine);
    void OnPlayerJoined(const GameCommand& command);
    void OnUpdateState(const GameCommand& command);
    void OnPlayerKick(const GameCommand& command);
    void OnGameStart(const GameCommand& command);
    void OnGameStop(const GameCommand& command);
    void Error(const ErrorDTO& error);
    void JoinResult(const JoinResultDTO& result);
    void Lounch(const std::string& gameId);
    void LoadGameScene();
    void OnHideLoadingScreenComplete();
    // Closes the room as its owner or leaves it as a guest.
    void QuitChannel(bool forget);

    std::optional<std::string> _roomId;
    std::string _uid;
    std::string _roomname;
    std::optional<std::string> _passcode;
    bool _isMasterView = false;
    int _mainPosition = -1;
    int _chipsBet = 0;
    GameRules _gameRules;
    std::vector<std::string> _players;
    bool _lounched = false;
};

} // namespace qv
