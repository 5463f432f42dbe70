/*
 * Takes a tween through its delay, its loops and its end. `Tick` turns game time into a position
 * for a node that stands alone, while a sequence calls `Seek` on its children directly. `Seek`
 * finds the loop and the time in it, has the derived class show that, and then runs the callbacks.
 */
#include "platform/tween/TweenNode.h"

#include "platform/Engine.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::platform {

TweenNode::TweenNode() : _lastTick(Service<Clock>().Time()) {}

// The owners of the sequences around it count too, so a child ends with its sequence's owner.
bool TweenNode::HasOwners() const {
    const auto parent = _parent.lock();
    return std::ranges::all_of(Owners, [](const auto& owner) { return owner != nullptr; }) &&
           (!parent || parent->HasOwners());
}

bool TweenNode::IsPlaying() const {
    const auto parent = _parent.lock();
    return IsAlive() && !_complete && (parent ? parent->IsPlaying() : !_paused);
}

void TweenNode::SetPaused(bool paused) {
    // Drops the time since the last tick. A tween that was not paused keeps its clock, so a
    // needless `Play` costs it nothing.
    if (std::exchange(_paused, paused) && !paused)
        _lastTick = Service<Clock>().Time();
}

void TweenNode::Kill(bool complete) {
    // A tween that loops forever has no end to run to and is killed where it is.
    if (const double end = Delay + LoopsLength(); complete && std::isfinite(end)) {
        if (std::exchange(_finishing, true))
            return; // Asked again by a callback on the way to the end.
        Seek(end);
    }
    if (!IsAlive())
        return;
    // Set before the callbacks, so that one that kills this node again finds it dead and `Killed`
    // runs once.
    _killed = true;
    KillChildren();
    if (HasOwners())
        Call(Killed);
}

bool TweenNode::IsWithin(const TweenNode& other) const {
    const auto parent = _parent.lock();
    return this == &other || (parent && parent->IsWithin(other));
}

void TweenNode::NestIn(const std::shared_ptr<TweenNode>& sequence) {
    _parent = sequence;
    // Stays set even after the sequence is gone, so the runner does not tick the node again.
    _nested = true;
}

void TweenNode::Tick() {
    const double now = Service<Clock>().Time();
    // Taken while paused as well, so that paused time is not caught up later.
    const double elapsed = now - std::exchange(_lastTick, now);
    if (IsPlaying())
        Seek(_position += elapsed * TimeScale);
    // Children are not ticked, so completion does not kill them and a looping sequence can play
    // them again.
    if (_complete && AutoKill)
        Kill(false);
}

void TweenNode::Seek(double time) {
    if (!IsAlive())
        return;
    if (!Clock::Reached(time, Delay))
        return Rewind();
    const double played = std::max(0.0, time - Delay);
    const bool atEnd = Clock::Reached(played, LoopsLength());
    // A sequence keeps seeking its finished children. Without this they would repeat their
    // callbacks and overwrite what later tweens have set.
    if (atEnd && _complete)
        return;

    _begun = true;
    const double duration = Duration();
    // With loops of 2 seconds and no delay, 2.5 is loop 1 at 0.5, which a yoyo shows as 1.5. A
    // loop of no length is at its end at once, so `LoopAt` does not divide by zero.
    EnterLoop(atEnd ? std::max(Loops, 1) - 1 : LoopAt(played, duration));
    const double inLoop = atEnd ? duration : std::max(0.0, played - static_cast<double>(_loop) * duration);
    if (IsAlive())
        Show(RunsBackwards(_loop) ? duration - inLoop : inLoop);
    if (IsAlive())
        Call(Updated);
    _complete = atEnd;
    if (atEnd && IsAlive())
        Call(Completed);
}

// A loop's end counts as reached with the clock's tolerance, so that a boundary shows the same at any frame length.
std::int64_t TweenNode::LoopAt(double played, double duration) {
    const auto loop = static_cast<std::int64_t>(played / duration);
    return Clock::Reached(played, static_cast<double>(loop + 1) * duration) ? loop + 1 : loop;
}

void TweenNode::Call(Tween::Callback callback) {
    if (callback)
        callback();
}

double TweenNode::LoopsLength() const {
    if (Loops != Tween::Forever)
        return Duration() * Loops;
    // Endless loops of no length count as finished, as `EnterLoop` could never catch up with them.
    return Clock::Reached(0, Duration()) ? 0 : std::numeric_limits<double>::infinity();
}

// Plays each loop on the way to its end, so that a long frame skips no callback.
void TweenNode::EnterLoop(std::int64_t loop) {
    while (_loop < loop && IsAlive()) {
        Show(RunsBackwards(_loop) ? 0 : Duration());
        // A forward loop starts afresh, which lets a sequence run its callbacks again. A backward
        // one goes on from where the last loop ended.
        if (!RunsBackwards(++_loop) && IsAlive())
            Show(BeforeStart);
    }
    _loop = loop;
}

void TweenNode::Rewind() {
    // A tween that has not begun must not be shown, as that would fix its start values too early.
    if (!std::exchange(_begun, false))
        return;
    Show(BeforeStart);
    _loop = 0;
    _complete = false;
}

} // namespace qv::platform
