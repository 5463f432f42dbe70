#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <functional>

namespace qv {

class LoadingScreenFlyingText;

// The staged loading transition of a waiting screen: its top fades, the player row moves into place, the bar fills
// while the game scene loads underneath, then the screen slides away to the left. Frames last `FrameTime2`.
class PrepareGameAnimations : public platform::Component {
public:
    using Callback = std::function<void()>;

    // Frames of the timeline.
    static constexpr int LoadSceneFrame = 109;
    static constexpr int HideFrame = 250;
    static constexpr int HideSlideDelay = 35;
    static constexpr int HideSlideFrames = 20;
    static constexpr int CompleteAfterHide = 55;

    platform::Ref<platform::RectTransform> RootRect;
    platform::Ref<platform::CanvasGroup> TopGroup;
    platform::Ref<platform::CanvasGroup> HintsGroup;
    platform::Ref<platform::RectTransform> PlayersRect;
    platform::Ref<platform::RectTransform> Player1Rect;
    platform::Ref<platform::RectTransform> Player3Rect;
    platform::Ref<platform::RectTransform> LoadingRect;
    platform::Ref<platform::Image> Progressbar;
    platform::Ref<platform::RectTransform> ProgressbarGradient;
    platform::Ref<LoadingScreenFlyingText> FlyingText;
    float FrameTime2 = 1.0f / 60;

    // Stops a transition that runs and plays it from the start; either callback may be empty.
    void ShowLoading(Callback onLoadScene, Callback onComplete);
    void HideScreen();

    bool IsPlaying() const { return _sequence.IsPlaying(); }

    // A waiting screen's hand-over to "game play": its canvas goes above everything and the transition plays, with
    // `loadScene` when the game scene is to load and `complete` at its end (both at once without a transition).
    static void HandOver(platform::Canvas* rootCanvas, PrepareGameAnimations* animations, Callback loadScene,
                         Callback complete);
    // The canvas outlives the scene load of "game play".
    static void KeepAndLoadGamePlay(platform::Canvas* rootCanvas);
    // The waiting screen and its canvas go once the transition is over.
    static void DestroyWithCanvas(platform::Component& screen, platform::Canvas* rootCanvas);

protected:
    void Start() override;
    void OnEnable() override;
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    const platform::AnimationCurve& Curve();
    float Frames(int count) const { return static_cast<float>(count) * FrameTime2; }
    void Fill(platform::Sequence& sequence, int from, int to, float amount, float width) const;

    platform::AnimationCurve _defaultCurve;
    bool _curveBuilt = false;
    platform::Tween _sequence;
    Callback _onLoadScene;
    Callback _onComplete;
    float _width = 0;
};

// On the automatic room's waiting screen.
class AutoRoomPrepareAnimations : public PrepareGameAnimations {};

// On the free room's waiting room; the same timeline.
class FreeRoomPrepareAnimations : public PrepareGameAnimations {};

} // namespace qv
