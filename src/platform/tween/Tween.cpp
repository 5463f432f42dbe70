/*
 * Passes the calls on a handle to the node it names. The setters go through `With`, which does
 * nothing unless `Node` finds the node alive, and they change the node itself, so other handles to
 * it see the change. They return a handle to the same node for chaining.
 */
#include "platform/tween/Tween.h"

#include "platform/base/CloneScope.h"
#include "platform/tween/TweenNode.h"

#include <algorithm>

namespace qv::platform {

// A copy made while cloning stays empty, so that the clone cannot steer the original's tween.
Tween::Tween(const Tween& other) {
    if (!CloneScope::IsActive())
        _node = other._node;
}

std::shared_ptr<TweenNode> Tween::Node() const {
    auto node = _node.lock();
    return node && node->IsAlive() ? node : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto node = Node())
        change(*node);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    // `Progress` asks for an ease only strictly between start and end, so `duration` is above zero
    // here.
    return SetEase([ease](float time, float duration) { return Evaluate(ease, time / duration); });
}

// With a last key at 2 and a tween of 4 seconds, second 1 reads the curve at 2 * 1 / 4 = 0.5. The
// two ends do not read the curve: they are 0 and 1 whatever its keys say.
Tween Tween::SetEase(AnimationCurve curve) const {
    return SetEase([curve = std::move(curve)](float time, float duration) {
        return curve.Evaluate(curve.EndTime() * time / duration);
    });
}

Tween Tween::SetEase(EaseFunction ease) const {
    return With([&](TweenNode& node) { node.CustomEase = std::move(ease); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenNode& node) { node.Delay = std::max(0.0f, seconds); });
}

// Any negative count means forever, and 0 counts as 1.
Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenNode& node) {
        node.Loops = count < 0 ? Forever : std::max(count, 1);
        node.Looping = type;
    });
}

// At scale 0 the tween stands still but still counts as playing.
Tween Tween::SetTimeScale(float scale) const {
    return With([&](TweenNode& node) { node.TimeScale = std::max(0.0f, scale); });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return With([&](TweenNode& node) { node.AutoKill = autoKill; });
}

// Adds to the owners set before, and the loss of any one of them ends the tween.
Tween Tween::SetOwner(const Object* owner) const {
    return With([&](TweenNode& node) { node.Owners.emplace_back(owner); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenNode& node) { node.Updated = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenNode& node) { node.Completed = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
    return With([&](TweenNode& node) { node.Killed = std::move(callback); });
}

Tween Tween::Pause() const {
    return With([](TweenNode& node) { node.SetPaused(true); });
}

Tween Tween::Play() const {
    return With([](TweenNode& node) { node.SetPaused(false); });
}

void Tween::Kill(bool complete) const {
    // The local pointer keeps the node in memory while its callbacks run.
    if (const auto node = Node())
        node->Kill(complete);
}

bool Tween::IsActive() const {
    return Node() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto node = Node();
    return node && node->IsPlaying();
}

} // namespace qv::platform
