#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <functional>

namespace qv {

// The motions of an end-of-game screen: its opening, its instant form, and its four ways out. A way out asked for
// while the opening plays starts when the opening ends.
class GameDonePrepareAnimations : public platform::Component {
public:
    using Action = std::function<void()>;

    // The podium's title height, in parts of the screen's height.
    static constexpr float PodiumTitleHeight = 0.4093334f;

    platform::Ref<platform::GameObject> Container;
    platform::Ref<platform::Image> Blackout;
    platform::Ref<platform::RectTransform> ResultTitle;
    platform::Ref<platform::CanvasGroup> ContentGroup;
    platform::Ref<platform::RectTransform> BlurRect;

    void ShowPrepare();
    void ShowImmediately();

    // Each keeps its action, which runs part-way through; the forms without one use the kept action.
    void ShowPodium(Action action);
    void ShowPodium();
    void ToPromoStart(Action action);
    void ToPromoStart();
    void ToPromoWin(Action action);
    void ToPromoWin();
    void ToPromoLose(Action action);
    void ToPromoLose();

    void ResetAnimation();
    void PlayAnimation();

    bool IsPlaying() const { return _sequence.IsPlaying(); }

private:
    struct Leaving {
        float ContentFade;
        float BlurHeight; // Negative: the screen's height.
        float BlurTime;
        float TitleY; // Negative: the podium's title height.
        float ActionTime;
    };

    // False when the running sequence will start `again` once it ends.
    bool WaitForOpening(void (GameDonePrepareAnimations::*again)());
    void Leave(const Leaving& leaving, const Action& action, bool toPromo);

    Action _showPodiumCallback;
    Action _promoStartCallback;
    Action _promoWinCallback;
    Action _promoLoseCallback;
    platform::AnimationCurve _defaultCurve = platform::AnimationCurve::SmoothStep();
    platform::Sequence _sequence;
};

} // namespace qv
