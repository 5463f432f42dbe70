/*
 * Supplies the tracks from which CardAnimation composes its moves. Each method returns a CardTrack
 * holding the shared sequence, a function that makes one tween from a target and a duration, and
 * an ease; the caller then chains the legs and waits. Tracks taken from one object land on the
 * same sequence, so they run side by side, each with its own timing. The tween functions capture
 * what they move by value and don't depend on this object, which is a local variable in the
 * animations.
 */
#pragma once

#include "platform/tween/Tweens.h"
#include "table/cards/CardTracks.h"

namespace qv {

class CardAnimation;

// The tracks that a card animation is made of, each on the card's own transform or bend, all on one sequence.
// Rotations turn each Euler angle the shortest way.
class CardAnimationLegs {
public:
    using Ease = CardTrack<float>::EaseChoice;

    // The deformer may be null; BendAngle handles that case.
    CardAnimationLegs(platform::Component& card, platform::Sequence sequence, platform::BendDeformer* bend)
        : _card(card.GetTransform()), _bend(bend), _sequence(std::move(sequence)) {}

    // One track per axis lets x, y and z follow different timings, as a deal does. These three
    // work in world space, LocalZ in the parent's.
    CardTrack<float> X(Ease ease = Smooth()) { return Axis(&platform::tween::MoveX, std::move(ease)); }
    CardTrack<float> Y(Ease ease = Smooth()) { return Axis(&platform::tween::MoveY, std::move(ease)); }
    CardTrack<float> Z(Ease ease = Smooth()) { return Axis(&platform::tween::MoveZ, std::move(ease)); }
    CardTrack<float> LocalZ(Ease ease = Smooth()) { return Axis(&platform::tween::LocalMoveZ, std::move(ease)); }

    CardTrack<platform::Vector3> Position(bool local, Ease ease = Smooth()) {
        // The space is chosen once here and holds for all legs of the track.
        auto move = local ? &platform::tween::LocalMove : &platform::tween::Move;
        return {_sequence, [card = _card, move](platform::Vector3 to, float d) { return move(card, to, d); },
                std::move(ease)};
    }

    // Targets are Euler degrees in world space; LocalRotation takes them relative to the parent.
    CardTrack<platform::Vector3> Rotation(Ease ease = Smooth()) {
        return {_sequence,
                [card = _card](platform::Vector3 to, float d) { return platform::tween::Rotate(card, to, d); },
                std::move(ease)};
    }

    CardTrack<platform::Vector3> LocalRotation(Ease ease = Smooth()) {
        return {_sequence,
                [card = _card](platform::Vector3 to, float d) { return platform::tween::LocalRotate(card, to, d); },
                std::move(ease)};
    }

    CardTrack<float> Scale(Ease ease = Smooth()) {
        return {_sequence, [card = _card](float to, float d) { return platform::tween::Scale(card, to, d); },
                std::move(ease)};
    }

    // Nothing moves on a card without a deformer.
    CardTrack<float> BendAngle(Ease ease = Smooth()) {
        // Without a deformer each leg becomes an empty tween of the same duration, so the track
        // keeps its length and the sequence its timing.
        return {_sequence,
                [bend = _bend](float to, float d) {
                    return bend ? platform::tween::Field(bend, &platform::BendDeformer::Angle, to, d)
                                : platform::tween::Custom(nullptr, d, [] { return [](float) {}; });
                },
                std::move(ease)};
    }

    // 3t² − 2t³, the ease of every leg that names no other.
    static Ease Smooth() { return platform::AnimationCurve::SmoothStep(); }

private:
    using AxisTween = platform::Tween (*)(platform::Ref<platform::Transform>, float, float);

    // The tween function for the axis is passed as a pointer, so the single-axis methods differ
    // only in that argument.
    CardTrack<float> Axis(AxisTween axis, Ease ease) {
        return {_sequence, [card = _card, axis](float to, float d) { return axis(card, to, d); }, std::move(ease)};
    }

    platform::Ref<platform::Transform> _card;
    platform::Ref<platform::BendDeformer> _bend;
    platform::Sequence _sequence;
};

} // namespace qv
