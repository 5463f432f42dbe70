#pragma once

#include "platform/animation/Animator.h"
#include "platform/math/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

#include <functional>

namespace qv {

class SelectGameAnimations;

// Moves the menu's screens: slides them sideways, fades the blackouts over them and switches them on and off. One
// transition plays at a time; the screens it brings in get "OnOpened", those it sends away "OnClosed".
class MenuAnimator : public platform::Component {
public:
    platform::Ref<platform::RectTransform> SplashScreen;
    platform::Ref<platform::Animator> SplashScreenAnimator;
    platform::Ref<platform::RectTransform> UserProfile;
    platform::Ref<platform::RectTransform> HallOfFame;
    platform::Ref<platform::RectTransform> Home;
    platform::Ref<platform::RectTransform> SelectGame;
    platform::Ref<qv::SelectGameAnimations> SelectGameAnimations;
    platform::Ref<platform::RectTransform> PrepareGame;
    platform::Ref<platform::RectTransform> Singleplayer;
    platform::Ref<platform::RectTransform> RoomsList;
    platform::Ref<platform::RectTransform> RoomsCreate;
    // The free room's waiting room, until its own view names itself.
    platform::Ref<platform::RectTransform> RoomView;
    platform::Ref<platform::Image> RoomsBlackout;
    platform::Ref<platform::Image> HomeBlackout;
    platform::Ref<platform::GameObject> MenuHelpButton;
    float MiniProfileWidth = 327;

    void ShowSplashScreen();
    void HideSplashScreen();
    void MainMenuToSelectGame();
    void SelectGameToMainMenu();
    void ProfileToHallOfFame();
    void HallOfFameToProfile();
    void SelectGameToPrepareGame();
    void PreparGameToSelectGame();
    void SelectGameToSingleplayer();
    void SingleplayerToSelectGame();
    void SelectGameToRoomList();
    void RoomListToSelectGame();
    void SelectGameToRoomCreate();
    void RoomCreateToSelectGame();
    void SelectGameToRight(const platform::Ref<platform::RectTransform>& rightScreen);
    void SelectGameToRightExpand(const platform::Ref<platform::RectTransform>& rightScreen);
    void RightToSelectGame(const platform::Ref<platform::RectTransform>& rightScreen);
    void RightToSelectGameExpand(const platform::Ref<platform::RectTransform>& rightScreen);
    void RoomsCreateToRoomsWaiting();
    void RoomsListToRoomsWaiting();
    void LeftToRoomsWaiting(const platform::Ref<platform::RectTransform>& leftScreen);
    void RoomsWaitingToLeft();
    void ShowRoomsWaitingImmediately();
    void ShowGameSelectImmediately();
    void ShowGameSelectImmediately(std::function<void()> midCallback);
    // As `ShowGameSelectImmediately`, ending where `SelectGameToSingleplayer` ends.
    void ShowSingleplayerImmediately();
    void MainMenuToBottomScreen(const platform::Ref<platform::RectTransform>& bottom);
    void BottomScreenToMainMenu(const platform::Ref<platform::RectTransform>& bottom);

    // A transition of its own is playing.
    bool IsPlaying() const;
    bool IsSplashHidden() const { return _isShlashHidden; }
    const platform::Ref<platform::RectTransform>& RoomsLeftScreen() const { return _roomsLeftScreen; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;

private:
    // Select game slides out to the left while the right screen comes in from `fromX`, and back.
    void SlideToRight(const platform::Ref<platform::RectTransform>& rightScreen, float fromX);
    void SlideBackFromRight(const platform::Ref<platform::RectTransform>& rightScreen, float toX);
    float Frames(float count) const { return count * _maxFrameToSec; }
    const platform::AnimationCurve& Curve();
    platform::Tween MoveX(const platform::Ref<platform::RectTransform>& rect, float x, float frames);
    platform::Tween MoveY(const platform::Ref<platform::RectTransform>& rect, float y, float frames);
    platform::Tween Fade(const platform::Ref<platform::Image>& blackout, float alpha, float frames, bool curve);
    platform::Sequence Track() { return platform::Sequence::Create(this); }
    // Starts `sequence` as the one transition that plays.
    void Play(platform::Sequence sequence);
    bool Refused() const { return IsPlaying(); }
    void Kill();
    platform::Sequence CrossFade(const platform::Ref<platform::RectTransform>& off,
                                 const platform::Ref<platform::RectTransform>& on);

    platform::Sequence _sequence;
    float _maxFrameToSec = 0.04f;
    platform::AnimationCurve _defaultCurve;
    bool _curveBuilt = false;
    bool _isShlashHidden = true;
    platform::Ref<platform::RectTransform> _roomsLeftScreen;
};

} // namespace qv
