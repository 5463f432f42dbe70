/*
 * Plays a smile as two timelines, scale and opacity, inside one sequence that is kept so it can be
 * stopped. Both last 2.5 seconds, the Duration of the class. A new smile, a reset and disabling
 * the component all stop the running sequence first.
 */
#include "gameend/chat/PlayerSmileView.h"

#include "core/timing/CurveTimeline.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

void PlayerSmileView::MakeEases() {
    // The three curves are made together, so the first one stands for all.
    if (*_ease1)
        return;
    _ease1 = CurveTimeline::MakeEase(0, 0, 0.61f, 1);  // Pop.
    _ease2 = CurveTimeline::MakeEase(0, 0, 0.235f, 1); // Slow growth.
    _ease3 = CurveTimeline::MakeEase(0.85f, 0, 1, 1);  // Burst.
}

void PlayerSmileView::ShowSmile(const SpritePtr& smile) {
    if (!smile || !Rect || !Image)
        return;
    if (Normalizer)
        Normalizer->SpriteNormalize(smile);
    MakeEases();
    // Stops the old sequence before the reset below, or it would go on writing its own scale and
    // opacity over the new start.
    KillAnimations();
    Rect->GetGameObject().SetActive(true);
    Rect->SetLocalScale({0, 0, 0});
    Rect->SetLocalPosition({0, 0, 0});
    Rect->Pivot = smile->Pivot; // Grows from the point the picture marks.
    Image->SetColor({1, 1, 1, 0});

    const Sequence scale = Sequence::Create(this)
                               .Append(tween::Scale(Rect, 0.9f, 0.4f).SetEase(*_ease1))
                               .Append(tween::Scale(Rect, 1.05f, 1.7667f).SetEase(*_ease2))
                               .Append(tween::Scale(Rect, 1.8f, 0.3333f).SetEase(*_ease3));
    // The fade out starts at about 2.333 seconds, when the burst that began at about 2.167 is half
    // done, and both end together.
    const Sequence alpha = Sequence::Create(this)
                               .Append(tween::Fade(Image, 1, 0.1667f).SetEase(Ease::Linear))
                               .AppendInterval(2.1666f)
                               .Append(tween::Fade(Image, 0, 0.1667f).SetEase(Ease::Linear));
    // Keeping the outer sequence is enough, as the two inner ones are part of it.
    _sequence = Sequence::Create(this).Insert(0, scale).Insert(0, alpha);
    _sequence.Play();
}

void PlayerSmileView::KillAnimations() {
    // Also runs before the first smile, when the handle is still empty.
    _sequence.Kill();
    _sequence = {};
}

void PlayerSmileView::SetDefaultState() {
    KillAnimations();
    if (Rect)
        Rect->GetGameObject().SetActive(false);
}

} // namespace qv
