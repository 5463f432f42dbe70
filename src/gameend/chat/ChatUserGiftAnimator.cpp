/*
 * Launches a gift as a clone of the template, animated by up to three timelines that start
 * together: scale, movement and, for a skewable image, a wobble. PlanHops works out the way and
 * Eases supplies the numbered curves for all of them. The timelines are tuned to each other by
 * their waits, so a changed duration in one shifts it against the others. A flight keeps its state
 * in its own clone and sequence, and the clone is destroyed when the sequence completes.
 */
#include "gameend/chat/ChatUserGiftAnimator.h"

#include "core/images/SpriteNormalizer.h"
#include "core/meshes/SkewedImage.h"
#include "core/timing/CurveTimeline.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace qv {

using namespace platform;

// Builds the curves on the first call and returns the same vector afterwards.
const std::vector<EaseFunction>& ChatUserGiftAnimator::Eases() {
    if (!_eases->empty())
        return *_eases;
    struct Curve {
        int Number;
        float Cx1, Cy1, Cx2, Cy2;
    };
    static constexpr Curve curves[] = {
        {1, 0.226f, 0, 0.724f, 0.57f},
        {2, 0.287f, 0.55f, 0.328f, 1},
        {3, 0.461f, 0, 0.455f, 0.47f},
        {4, 0, 0, 1, 0.52f},
        {6, 0.138f, 0.4f, 0.438f, 1},
        {7, 0, 0, 0.232f, 1},
        {8, 0, 0, 0.258f, 0.6f},
        {9, 0.247f, 0.57f, 0.574f, 1},
        {10, 0.326f, 0.37f, 0.659f, 0.71f},
        {11, 0.312f, 0.64f, 0.645f, 1},
        {12, 0.529f, 0, 0.754f, 0.55f},
        {13, 0.324f, 0.35f, 0.653f, 0.69f},
        {14, 0.262f, 0.58f, 0.564f, 1},
        {15, 0.539f, 0, 0.547f, 1},
    };
    // Sixteen slots let a curve's number serve as its index. Slots 0 and 5 get no curve, so no
    // tween may ask for them.
    _eases->resize(16);
    for (const Curve& c : curves)
        (*_eases)[c.Number] = CurveTimeline::MakeEase(c.Cx1, c.Cy1, c.Cx2, c.Cy2);
    return *_eases;
}

// The durations of the three hops add up to 0.6333 in each branch, so the landing time doesn't
// depend on the way taken, and the wobble can rely on it.
ChatUserGiftAnimator::Hops ChatUserGiftAnimator::PlanHops(Vector3 from, Vector3 to) {
    const float s = from.x < to.x ? 1.0f : -1.0f;
    // The offset points back towards the start: flying right from x 0 to 500 it is -66, so e below
    // is 434.
    const float c = -Beside * s;
    const float d = to.y - from.y;
    // Nearly vertical flights swing out to the right. From (0, 0) to (0, 300) the points are (135,
    // 78), (190, 240) and (66, 300). This test comes first, so it also takes flights that are
    // short both ways.
    if (std::abs(to.x - from.x) < Beside)
        return {{{from.x + 135, from.y + 0.26f * d, from.z},
                 {from.x + 190, from.y + 0.8f * d, from.z},
                 {to.x + Beside, to.y, to.z}},
                {0.2f, 0.2333f, 0.2f}};
    // Nearly level flights have little height of their own, so the two middle points are lifted 50
    // above the start.
    if (std::abs(to.y - from.y) < Beside) {
        const float e = (to.x + c) - from.x;
        return {{{from.x + 0.26f * e, from.y + 50, from.z},
                 {from.x + 0.9f * e, from.y + 50, from.z},
                 {to.x + Beside, to.y, to.z}},
                {0.2f, 0.2333f, 0.2f}};
    }
    // Other flights climb early and flatten out: from (0, 0) to (500, 300) the points are (130.2,
    // 210), (260.4, 288) and (434, 300).
    const float e = (to.x + c) - from.x;
    return {{{from.x + 0.3f * e, from.y + 0.7f * d, from.z},
             {from.x + 0.6f * e, from.y + 0.96f * d, from.z},
             {to.x + c, to.y, to.z}},
            {0.3666f, 0.0667f, 0.2f}};
}

void ChatUserGiftAnimator::LaunchMessage(const SpritePtr& gift, Vector3 from, Vector3 to) {
    if (!gift || !MessageTemplate || !RootTransform)
        return;
    const std::vector<EaseFunction>& ease = Eases();
    GameObject& message = MessageTemplate->Clone();
    message.SetActive(true);
    Ref<SkewedImage> skewed;
    if (auto* normalizer = message.GetComponentInChildren<SpriteNormalizer>(true)) {
        normalizer->SpriteNormalize(gift);
        // The cast gives null for another kind of image, and then the wobble is left out.
        skewed = dynamic_cast<SkewedImage*>(normalizer->Image.Get());
    }
    message.SetParent(&RootTransform->GetGameObject(), false);
    message.SetAsLastSibling();
    Ref<Transform> transform = message.GetTransform();
    // The position is set after the parent, so that the change of parent can't shift the starting
    // point.
    transform->SetPosition(from);
    transform->SetLocalScale({0.01f, 0.01f, 0.01f});
    const Vector3 start = transform->Position();
    const float s = start.x < to.x ? 1.0f : -1.0f;

    // Pops up within 0.267 seconds, holds until 3.5, swells until 3.6 and shrinks to nothing at
    // 3.733, which is the Duration of the class.
    const Sequence scale = Sequence::Create(transform.Get())
                               .Append(tween::Scale(transform, Vector3{0.01f, 0.01f, 0}, 0.001f).SetEase(Ease::Linear))
                               .Append(tween::Scale(transform, Vector3{1.4f, 1.4f, 0}, 0.133f).SetEase(ease[1]))
                               .Append(tween::Scale(transform, Vector3{1.2f, 1.2f, 0}, 0.133f).SetEase(ease[2]))
                               .AppendInterval(3.233f)
                               .Append(tween::Scale(transform, Vector3{1.4f, 1.4f, 0}, 0.1f).SetEase(ease[3]))
                               .Append(tween::Scale(transform, Vector3{0, 0, 0}, 0.133f).SetEase(ease[4]));

    const Hops hops = PlanHops(start, to);
    // Waits for the pop, lands at about 1.4 seconds, rests, and slides onto the receiver from
    // about 3.166 to 3.3, before the final shrinking begins.
    const Sequence move = Sequence::Create(transform.Get())
                              .AppendInterval(0.766f)
                              .Append(tween::Move(transform, hops.Points[0], hops.Durations[0]).SetEase(ease[12]))
                              .Append(tween::Move(transform, hops.Points[1], hops.Durations[1]).SetEase(ease[13]))
                              .Append(tween::Move(transform, hops.Points[2], hops.Durations[2]).SetEase(ease[14]))
                              .AppendInterval(1.7667f)
                              .Append(tween::Move(transform, to, 0.1333f).SetEase(ease[15]));

    const Sequence flight = Sequence::Create(transform.Get()).Insert(0, scale).Insert(0, move);
    if (skewed) {
        // Captures by reference, which holds because it is called just while the wobble is being
        // built below. The tweens receive plain values.
        const auto skew = [&](float degrees, float duration, int number) {
            return tween::Property(skewed, &SkewedImage::SkewX, &SkewedImage::SetSkewX, degrees, duration)
                .SetEase(ease[number]);
        };
        // The first swing begins at 1.2667, during the last hop, and dies out after the landing.
        // The second begins at about 3.166, together with the slide. The factor s mirrors the lean
        // for flights to the left.
        const Sequence wobble = Sequence::Create(transform.Get())
                                    .AppendInterval(1.2667f)
                                    .Append(skew(3.2f * s, 0.133f, 6))
                                    .Append(skew(-2.4f * s, 0.1f, 7))
                                    .Append(skew(1.2f * s, 0.0667f, 8))
                                    .Append(skew(0, 0.033f, 9))
                                    .AppendInterval(1.5667f)
                                    .Append(skew(-3.6f * s, 0.033f, 10))
                                    .Append(skew(3.2f * s, 0.233f, 11))
                                    .Append(skew(-2.4f * s, 0.1f, 7))
                                    .Append(skew(0, 0.133f, 7));
        flight.Insert(0, wobble);
    }
    // Holds a Ref and tests it, because the clone may already be gone when the flight completes.
    flight.OnComplete([object = Ref<GameObject>(message)] {
        if (object)
            object->Destroy();
    });
    flight.Play();
}

} // namespace qv
