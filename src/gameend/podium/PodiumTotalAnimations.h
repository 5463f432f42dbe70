#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qv {

// The podium's motions: its two openings, its slide away from the score list and back, and the division bar's
// count. The show and the count run independently.
class PodiumTotalAnimations : public platform::Component {
public:
    static constexpr float TitleHeight = 0.4093334f; // Of the screen's height.
    static constexpr float PlaceLabelHeight = 0.3162f;
    static constexpr float ScoreListSlideTime = 0.41666666f;

    platform::Ref<platform::RectTransform> Container;
    platform::Ref<platform::Image> Background;
    platform::Ref<platform::RectTransform> ResultTitle;
    platform::Ref<platform::RectTransform> LabelPlace;
    platform::Ref<platform::GameObject> ButtonBack;
    platform::Ref<platform::GameObject> ButtonNewGame;
    platform::Ref<platform::RectTransform> BottomBlack;
    platform::Ref<platform::RectTransform> PodiumRect;
    platform::Ref<platform::RectTransform> Place1Rect;
    platform::Ref<platform::RectTransform> Place2Rect;
    platform::Ref<platform::RectTransform> Place3Rect;
    platform::Ref<platform::Text> RatingText;
    platform::Ref<platform::RectTransform> ProgressNewRect;
    platform::Ref<platform::RectTransform> ProgressOldRect;
    platform::Ref<platform::Image> Blackout;

    // `wide`: the first pedestal at its full height.
    void Show(bool wide, bool showNewGame);
    void ShowAfterLoading();
    void PrepareShow();
    void ShowScoreList();
    void HideScoreList();

    // After `delay`, both bars and the counter move to their ends in half a second.
    void RunProgress(float delay, platform::Vector2 newSizeDelta, platform::Vector2 oldSizeDelta, int startRating,
                     int endRating, int divisionMax);

    void ResetAnimation();
    void ResetAnimationProgress();

    // The counter: the rating rounded half to even, a slash, the division's top.
    static std::string CounterText(float rating, int divisionMax);

private:
    void PlayShow();
    platform::Tween MoveY(const platform::Ref<platform::RectTransform>& target, float y, float duration) const;
    platform::Tween Resize(const platform::Ref<platform::RectTransform>& target, platform::Vector2 size,
                           float duration) const;

    platform::Sequence _sequence;
    platform::Sequence _sequenceProgress;
    float _counter = 0;
    platform::AnimationCurve _defaultCurve = platform::AnimationCurve::SmoothStep();
};

} // namespace qv
