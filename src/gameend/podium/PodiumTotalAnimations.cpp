/*
 * Builds the podium's motions as tween sequences whose steps are placed at absolute times in
 * seconds. A show or slide method replaces the running show sequence, sets whatever starting pose
 * it needs, inserts its tweens and plays them. RunProgress does the same on a second sequence, so
 * restarting the rating count does not cut an opening short. The reset has to come first, because
 * the inserts go into whatever sequence the member holds at that moment.
 */
#include "gameend/podium/PodiumTotalAnimations.h"

#include "core/screen/CameraScaler.h"
#include "gameend/views/OptionalViews.h"
#include "platform/text/Localization.h"
#include "platform/tween/WidgetTweens.h"

#include <cmath>

namespace qv {

using namespace platform;

namespace {

using gameend::SetActive;

// White at alpha 0: a widget set to it starts invisible, and a fade only has to raise the alpha.
constexpr Color Clear{1, 1, 1, 0};

} // namespace

// In the default rounding mode 2.5 reads as 2 and 3.5 as 4.
std::string PodiumTotalAnimations::CounterText(float rating, int divisionMax) {
    return Format("{0} / {1}", static_cast<long>(std::nearbyint(rating)), divisionMax);
}

Tween PodiumTotalAnimations::MoveY(const Ref<RectTransform>& target, float y, float duration) const {
    return tween::AnchoredPositionY(target, y, duration).SetEase(_defaultCurve);
}

Tween PodiumTotalAnimations::Resize(const Ref<RectTransform>& target, Vector2 size, float duration) const {
    return tween::SizeDelta(target, size, duration).SetEase(_defaultCurve);
}

// Killing the old sequence keeps its tweens and pending callbacks from competing with the new ones
// for the same widgets. Poses are not touched here, so callers set them afterwards.
void PodiumTotalAnimations::ResetAnimation() {
    _sequence.Kill();
    _sequence = Sequence::Create(this);
}

void PodiumTotalAnimations::ResetAnimationProgress() {
    _sequenceProgress.Kill();
    _sequenceProgress = Sequence::Create(this);
}

void PodiumTotalAnimations::PlayShow() {
    _sequence.SetAutoKill(true);
    _sequence.Play();
}

// Sets the starting pose shared by both openings. Widgets that appear partway are switched off and
// placed while hidden, so they do not flash at their old positions. The title is left to the
// callers, because one opening grows it from a tenth of its size and the other shows it already in
// place.
void PodiumTotalAnimations::PrepareShow() {
    SetActive(Container, true);
    SetActive(Background, true);
    Background->SetColor(Clear);
    SetActive(LabelPlace, false);
    LabelPlace->AnchoredPosition = {0, 96.2f};
    SetActive(ButtonBack, false);
    SetActive(ButtonNewGame, false);
    SetActive(BottomBlack, true);
    BottomBlack->AnchoredPosition = {0, -84};
    SetActive(PodiumRect, false);
    PodiumRect->AnchoredPosition = {0, -658};
    for (const auto& place : {Place1Rect, Place2Rect, Place3Rect})
        place->SizeDelta = {0, 10};
}

void PodiumTotalAnimations::Show(bool wide, bool showNewGame) {
    // The title and place label stop at fractions of this height, so they follow the screen: at
    // 1000 units the title rests at about 409.
    const float height = CameraScaler::GetHeightInUnitExpand();
    ResetAnimation();
    PrepareShow();
    SetActive(ResultTitle, false);
    ResultTitle->SetLocalScale(Vector3{0.1f, 0.1f, 0.1f});
    ResultTitle->AnchoredPosition = {0, 38};
    SetActive(Blackout, true);
    Blackout->SetColor(Clear);

    _sequence.Insert(0, tween::Fade(Blackout, 1, 0.5f).SetEase(Ease::Linear));
    _sequence.Insert(0, MoveY(BottomBlack, 0, 0.33333334f));
    // Fires as the bottom strip arrives. showNewGame is captured by value because the callback
    // runs after Show has returned.
    _sequence.InsertCallback(0.33333334f, [this, showNewGame] {
        SetActive(ButtonBack, true);
        SetActive(ButtonNewGame, showNewGame);
        SetActive(ResultTitle, true);
    });
    _sequence.Insert(0.33333334f, tween::Fade(Background, 1, 1).SetEase(_defaultCurve));
    // The title overshoots to 1.05 and then settles at 1. The second tween starts where the first
    // ends, 0.333 + 0.133 = 0.467, so a change to one duration has to move the next start as well.
    _sequence.Insert(0.33333334f, tween::Scale(ResultTitle, 1.05f, 0.13333334f).SetEase(_defaultCurve));
    _sequence.Insert(0.46666667f, tween::Scale(ResultTitle, 1.0f, 0.083333336f).SetEase(_defaultCurve));
    _sequence.Insert(0.8333333f, MoveY(ResultTitle, height * TitleHeight, 0.5f));
    _sequence.InsertCallback(1.4166666f, [this] { SetActive(LabelPlace, true); });
    // The label rises two units too far, reaching that point at 1.417 + 0.417 = 1.833, and the
    // next tween brings it back.
    _sequence.Insert(1.4166666f, MoveY(LabelPlace, height * PlaceLabelHeight + 2, 0.41666666f));
    _sequence.Insert(1.8333334f, MoveY(LabelPlace, height * PlaceLabelHeight, 0.033333335f));
    // Inserted after later steps, but the time argument sets when it runs, not the order of the
    // calls.
    _sequence.InsertCallback(1.25f, [this] { SetActive(PodiumRect, true); });
    _sequence.Insert(1.25f, MoveY(PodiumRect, 0, 0.75f));
    // The podium stops at 1.25 + 0.75 = 2.0. The pedestals then grow one after another from 2.05,
    // each starting as the previous one finishes, and the opening ends at 2.8.
    _sequence.Insert(2.05f, Resize(Place1Rect, {0, wide ? 224.0f : 176.0f}, 0.25f));
    _sequence.Insert(2.3f, Resize(Place2Rect, {0, 96}, 0.25f));
    _sequence.Insert(2.55f, Resize(Place3Rect, {0, 48}, 0.25f));
    PlayShow();
}

// A shorter opening that ends at about 1.63 seconds. The title stands in its final place from the
// start, the blackout is not touched, the new-game button comes with the back button, and the
// first pedestal stops at 176.
void PodiumTotalAnimations::ShowAfterLoading() {
    const float height = CameraScaler::GetHeightInUnitExpand();
    ResetAnimation();
    PrepareShow();
    SetActive(ResultTitle, true);
    ResultTitle->SetLocalScale(Vector3{1, 1, 1});
    ResultTitle->AnchoredPosition = {0, height * TitleHeight};

    _sequence.Insert(0, MoveY(BottomBlack, 0, 0.25f));
    _sequence.InsertCallback(0.25f, [this] {
        SetActive(ButtonBack, true);
        SetActive(ButtonNewGame, true);
    });
    _sequence.Insert(0.33333334f, tween::Fade(Background, 1, 1).SetEase(_defaultCurve));
    _sequence.InsertCallback(0.16666667f, [this] { SetActive(LabelPlace, true); });
    _sequence.Insert(0.16666667f, MoveY(LabelPlace, height * PlaceLabelHeight + 2, 0.41666666f));
    _sequence.Insert(0.5833333f, MoveY(LabelPlace, height * PlaceLabelHeight, 0.083333336f));
    _sequence.InsertCallback(0.083333336f, [this] { SetActive(PodiumRect, true); });
    _sequence.Insert(0.083333336f, MoveY(PodiumRect, 0, 0.75f));
    _sequence.Insert(0.8833333f, Resize(Place1Rect, {0, 176}, 0.25f));
    _sequence.Insert(1.1333333f, Resize(Place2Rect, {0, 96}, 0.25f));
    _sequence.Insert(1.3833333f, Resize(Place3Rect, {0, 48}, 0.25f));
    PlayShow();
}

void PodiumTotalAnimations::ShowScoreList() {
    ResetAnimation();
    _sequence.Insert(0, MoveY(Container, 432, ScoreListSlideTime));
    PlayShow();
}

void PodiumTotalAnimations::HideScoreList() {
    ResetAnimation();
    // The return starts from 296 wherever the container was, not from the 432 that ShowScoreList
    // moves it to.
    Container->AnchoredPosition = {0, 296};
    _sequence.Insert(0, MoveY(Container, 0, ScoreListSlideTime));
    PlayShow();
}

// Both bar rects must be set, while RatingText may be missing. During the delay _counter stays at
// startRating.
void PodiumTotalAnimations::RunProgress(float delay, Vector2 newSizeDelta, Vector2 oldSizeDelta, int startRating,
                                        int endRating, int divisionMax) {
    ResetAnimationProgress();
    _counter = static_cast<float>(startRating);
    _sequenceProgress.Insert(delay, Resize(ProgressNewRect, newSizeDelta, 0.5f));
    _sequenceProgress.Insert(delay, Resize(ProgressOldRect, oldSizeDelta, 0.5f));
    // The tween only changes _counter; the update callback below turns it into text. The value is
    // a member because the callbacks outlive this call. From 1200 to 1230 the label passes 1215
    // halfway.
    _sequenceProgress.Insert(delay, tween::To(
                                        this, [this] { return _counter; }, [this](float value) { _counter = value; },
                                        static_cast<float>(endRating), 0.5f)
                                        .SetEase(_defaultCurve));
    _sequenceProgress.OnUpdate([this, divisionMax] {
        if (RatingText)
            RatingText->SetText(CounterText(_counter, divisionMax));
    });
    // Writes the exact end values, so the final picture does not depend on where the last update
    // fell.
    _sequenceProgress.OnComplete([this, newSizeDelta, oldSizeDelta, endRating, divisionMax] {
        ProgressNewRect->SizeDelta = newSizeDelta;
        ProgressOldRect->SizeDelta = oldSizeDelta;
        if (RatingText)
            RatingText->SetText(CounterText(static_cast<float>(endRating), divisionMax));
    });
    _sequenceProgress.SetAutoKill(true);
    _sequenceProgress.Play();
}

} // namespace qv
