/*
 * Plays the loading animation that covers the change from a waiting screen to the game scene.
 * HandOver raises the canvas and starts ShowLoading, whose timeline calls the load callback on the
 * way and ends in HideScreen, which slides the screen out and calls the completion callback. The
 * bar follows fixed frames, not real loading progress. KeepAndLoadGamePlay and DestroyWithCanvas
 * are the matching steps for those two callbacks: the canvas has to survive the scene change and
 * be removed afterwards.
 */
#include "menu/waiting/PrepareGameAnimations.h"

#include "core/managers/Managers.h"
#include "core/scenes/QScenesManager.h"
#include "core/scenes/SceneNames.h"
#include "core/screen/CameraScaler.h"
#include "menu/loading/LoadingScreenFlyingText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/ui/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;
using namespace platform::tween;

namespace {

constexpr float LoadingStart = -128;
constexpr float GlowHeight = 128;

} // namespace

void PrepareGameAnimations::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("HideScreen", &PrepareGameAnimations::HideScreen);
}

void PrepareGameAnimations::Start() {
    Curve();
}

void PrepareGameAnimations::OnEnable() {
    if (FlyingText)
        FlyingText->Stop();
}

const AnimationCurve& PrepareGameAnimations::Curve() {
    // Built on first use, so the curve is ready even if ShowLoading comes before Start. It runs
    // from 0 to 1 with flat tangents, slow at both ends.
    if (!_curveBuilt) {
        _defaultCurve = AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
        _curveBuilt = true;
    }
    return _defaultCurve;
}

void PrepareGameAnimations::Fill(Sequence& sequence, int from, int to, float amount, float width) const {
    // Both tweens share start, length and curve, so the glow's edge stays with the bar's edge. At
    // a full width of 1000, an amount of 0.128 goes with a width of 128. Reads _defaultCurve
    // directly, so Curve has to have run before.
    const float duration = Frames(to - from);
    if (Progressbar)
        sequence.Insert(Frames(from), FillAmount(Progressbar, amount, duration).SetEase(_defaultCurve));
    if (ProgressbarGradient)
        sequence.Insert(Frames(from),
                        SizeDelta(ProgressbarGradient, {width, GlowHeight}, duration).SetEase(_defaultCurve));
}

void PrepareGameAnimations::ShowLoading(Callback onLoadScene, Callback onComplete) {
    // A sequence still running would keep moving the same widgets and would fire the callbacks
    // replaced just below.
    _sequence.Kill();
    _onLoadScene = std::move(onLoadScene);
    _onComplete = std::move(onComplete);
    const AnimationCurve& curve = Curve();
    if (TopGroup) {
        // Input is cut at once, before the fade, so that fading buttons can't be pressed.
        TopGroup->Interactable = false;
        TopGroup->BlocksRaycasts = false;
    }
    if (LoadingRect)
        LoadingRect->AnchoredPosition = {LoadingRect->AnchoredPosition.x, LoadingStart};
    if (Progressbar)
        Progressbar->SetFillAmount(0);
    if (ProgressbarGradient)
        ProgressbarGradient->SizeDelta = {0, GlowHeight};
    _width = CameraScaler::GetWidhtInUnitExpand();
    const float W = _width;
    const float s1 = CameraScaler::HeightExpandScale();

    Sequence sequence = Sequence::Create(this);
    if (TopGroup)
        sequence.Insert(0, Fade(TopGroup, 0, Frames(30)).SetEase(curve));
    if (HintsGroup)
        sequence.Insert(0, Fade(HintsGroup, 0, Frames(30)).SetEase(curve));
    if (PlayersRect)
        sequence.Insert(Frames(14), AnchoredPositionY(PlayersRect, 112 * s1, Frames(30)).SetEase(curve));
    if (LoadingRect)
        sequence.Insert(Frames(32), AnchoredPositionY(LoadingRect, 0, Frames(21)).SetEase(curve));
    // The fills form a chain in which each starts at the frame where the one before ended. The
    // first runs from 32 to 75, 43 frames; the last reaches the full width at 248.
    Fill(sequence, 32, 75, 0.128f, 0.128f * W);
    if (Player1Rect)
        sequence.Insert(Frames(44), AnchoredPositionX(Player1Rect, -330, Frames(50)).SetEase(Ease::InOutQuad));
    if (Player3Rect)
        sequence.Insert(Frames(44), AnchoredPositionX(Player3Rect, 343, Frames(50)).SetEase(Ease::InOutQuad));
    sequence.InsertCallback(Frames(75), [this] {
        if (FlyingText)
            FlyingText->Run();
    });
    Fill(sequence, 75, LoadSceneFrame, 0.158f, 0.158f * W);
    // The scene load is requested while the bar is still filling, and the remaining fills play on
    // after it.
    sequence.InsertCallback(Frames(LoadSceneFrame), [this] {
        if (_onLoadScene)
            _onLoadScene();
    });
    Fill(sequence, LoadSceneFrame, 148, 0.386f, 0.386f * W);
    Fill(sequence, 148, 200, 0.488f, 0.488f * W);
    Fill(sequence, 200, 248, 1, W);
    sequence.InsertCallback(Frames(HideFrame), [this] { HideScreen(); });
    _sequence = sequence;
}

void PrepareGameAnimations::HideScreen() {
    _sequence.Kill();
    // No width is stored if HideScreen is called before ShowLoading, so it is then measured here.
    const float W = _width != 0 ? _width : CameraScaler::GetWidhtInUnitExpand();
    Sequence sequence = Sequence::Create(this);
    if (RootRect)
        sequence.Insert(Frames(HideSlideDelay),
                        AnchoredPositionX(RootRect, -W, Frames(HideSlideFrames)).SetEase(Curve()));
    // These frames count from the start of hiding, as this is a new sequence, not from the start
    // of loading.
    sequence.InsertCallback(Frames(CompleteAfterHide), [this] {
        if (_onComplete)
            _onComplete();
    });
    _sequence = sequence;
}

namespace {
constexpr int HandOverSortingOrder = 100;
}

void PrepareGameAnimations::HandOver(platform::Canvas* rootCanvas, PrepareGameAnimations* animations,
                                     Callback loadScene, Callback complete) {
    if (rootCanvas) {
        rootCanvas->OverrideSorting = true;
        rootCanvas->SortingOrder = HandOverSortingOrder;
    }
    // Without animations the scene loads at once and only loadScene is called.
    if (animations) {
        animations->ShowLoading(std::move(loadScene), std::move(complete));
        return;
    }
    if (loadScene)
        loadScene();
}

void PrepareGameAnimations::KeepAndLoadGamePlay(platform::Canvas* rootCanvas) {
    if (rootCanvas) {
        // Only a root object outlives its scene.
        platform::GameObject& canvas = rootCanvas->GetGameObject();
        // Must come before the load request, or the canvas would go away with the menu scene.
        canvas.SetParent(nullptr, false);
        canvas.KeepAcrossScenes();
    }
    Managers::Instance()->Scenes()->LoadScene(SceneNames::GamePlay);
}

void PrepareGameAnimations::DestroyWithCanvas(platform::Component& screen, platform::Canvas* rootCanvas) {
    // The canvas object is looked up before the screen is destroyed, since the screen may sit
    // beneath it. A null canvas leaves just the screen to destroy.
    platform::GameObject* root = rootCanvas ? &rootCanvas->GetGameObject() : nullptr;
    screen.Destroy();
    if (root)
        root->Destroy();
}

} // namespace qv
