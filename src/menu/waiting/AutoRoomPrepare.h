/*
 * Declares the waiting screen for an automatic room as a component with one shared Instance.
 * Callers give it a room through SetRoomId and then activate it; channel events drive the private
 * handlers from there. The loading flag makes the move to the game a one-time step.
 */
#pragma once

#include "backend/records/JoinResultDTO.h"
#include "backend/records/RoomDTO.h"
#include "core/records/ErrorDTO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

// Declared here because the fields only hold references to them. Code that uses their members
// needs their own headers.
class MenuAnimator;
class AutoRoomPrepareAnimations;
class ScrollingTextManger;
class WaitingItem;

// The rating game's waiting screen: the automatic room's players, a ticker of names, leaving, and the hand-over to
// the game scene once the back end has created the game.
class AutoRoomPrepare : public platform::Component {
public:
    // Set by the first screen to awake and cleared when that same screen is destroyed.
    static inline platform::Ref<AutoRoomPrepare> Instance;

    // Opening rich text tags that NameLines closes after each name. The last two digits are the
    // opacity: FF is full, 38 is 56 of 255, about 22 percent.
    static constexpr const char* OwnColor = "<color=#A3CCA4FF>";
    static constexpr const char* OtherColor = "<color=#F7FDF738>";

    // The field has the same name as its type, so the type needs the qv prefix.
    platform::Ref<qv::MenuAnimator> MenuAnimator;
    platform::Ref<AutoRoomPrepareAnimations> Animations;
    std::vector<platform::Ref<WaitingItem>> UserItemViews;
    platform::Ref<ScrollingTextManger> PlayersHint1;
    platform::Ref<ScrollingTextManger> PlayersHint2;
    platform::Ref<ScrollingTextManger> PlayersHint3;
    // Detached and kept across the scene change, then destroyed with the screen.
    platform::Ref<platform::Canvas> RootCanvas;

    void SetRoomId(const std::string& roomId, const std::vector<std::string>& players);
    void StartGame(const std::string& gameId);
    void Leave();
    void GetUpdateRoom();
    void LounchLoadingScreen();
    void LounchGamePlayWithoutLoading();

    // The three ticker lines for these names; names are escaped, the colour tags mark `own`.
    static std::array<std::string, 3> NameLines(const std::vector<std::string>& names, const std::string& own);

    const std::string& RoomId() const { return _roomId; }
    bool LoadingStarted() const { return _loadingStarted; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void Subscribe();
    void UnSubscribe();
    void UpdateRoomState(const RoomDTO& room);
    void UpdatePlayersList(const std::vector<UserRating>& players);
    void GameStartEvent(const RoomDTO& room);
    void RoomStop(const RoomDTO& room);
    void Error(const ErrorDTO& error);
    void JoinResult(const JoinResultDTO& result);
    void SetEmptyState(int from);
    void BeginHandOver();
    void StartLoadGameScene();
    void LoadGameScene();
    void OnHideLoadingScreenComplete();
    float Now() const;

    // Empty until SetRoomId; while empty, enabling the screen joins nothing.
    std::string _roomId;
    std::vector<std::string> _players;
    // Clock time in seconds, the base for both reported durations.
    float _startTime = 0;
    bool _loadingStarted = false;
};

} // namespace qv
