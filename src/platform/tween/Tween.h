#pragma once

#include "platform/base/Object.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>

namespace qv::platform {

class TweenNode;

enum class LoopType { Restart, Yoyo };

// A handle to a tween or a sequence; the functions in Tweens.h make them. What it names plays by itself, whether or
// not a handle is kept. An empty handle, or one to a tween that is gone, ignores every call, and the handles of a
// cloned component start empty.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenNode>& node) : _node(node) {}
    Tween(const Tween& other);
    Tween(Tween&&) noexcept = default;
    Tween& operator=(const Tween&) = default;
    Tween& operator=(Tween&&) noexcept = default;

    // A curve is stretched so that its last key falls on the tween's end. A sequence has no ease of its own.
    Tween SetEase(Ease ease) const;
    Tween SetEase(AnimationCurve curve) const;
    Tween SetEase(EaseFunction ease) const;

    // Set these three before the tween is put into a sequence.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeScale(float scale) const;

    // On by default. Without it a completed tween stays active until it is killed.
    Tween SetAutoKill(bool autoKill) const;

    // The tween ends, with no callback at all, once `owner` is destroyed; so its callbacks may capture the owner.
    Tween SetOwner(const Object* owner) const;

    // Each replaces the callback set before. `OnKill` also runs when auto-kill follows completion.
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    Tween OnKill(Callback callback) const;

    // Inside a sequence a tween pauses and plays with the sequence only.
    Tween Pause() const;
    Tween Play() const;

    // Leaves every value where it is; with `complete`, first runs to the end, callbacks included.
    void Kill(bool complete = false) const;

    // Not killed yet.
    bool IsActive() const;

    // Active, and neither paused nor complete. A tween that waits out its delay is playing.
    bool IsPlaying() const;

protected:
    // Null unless the tween is active.
    std::shared_ptr<TweenNode> Node() const;

private:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenNode> _node;
};

} // namespace qv::platform
