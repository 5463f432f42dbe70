/*
 * Plays children and callbacks along one time line. The first `_started` entries are those the
 * time line has reached; `Show` compares the new time with the last one and moves that border
 * forward or back. Callbacks run on the way forward only, while children are moved both ways.
 */
#include "platform/tween/SequenceNode.h"

#include "platform/time/Clock.h"

#include <algorithm>

namespace qv::platform {

TweenNode* SequenceNode::Entry::Child() const {
    const auto* child = std::get_if<std::shared_ptr<TweenNode>>(&Content);
    return child ? child->get() : nullptr;
}

// The child's clock starts at `Start` and runs at its own scale: with `Start` 3 and a scale of 2,
// time 4 seeks the child to 2. Before `Start` it is rewound, even if it has no delay.
void SequenceNode::Entry::MoveTo(double time) const {
    if (TweenNode* child = Child())
        child->Seek(Clock::Reached(time, Start) ? std::max(0.0, time - Start) * child->TimeScale : BeforeStart);
}

void SequenceNode::AppendInterval(double seconds) {
    _lastAppendTime = _duration;
    _duration += std::max(0.0, seconds);
}

void SequenceNode::Insert(double time, Item item) {
    Entry entry{std::max(0.0, time), std::move(item)};
    // The span is measured once, here, so the child's delay, loops and scale must be set by now.
    _duration = std::max(_duration, entry.Start + (entry.Child() ? entry.Child()->Span() : 0));
    const auto later =
        std::ranges::find_if(_entries, [&](const Entry& other) { return !Clock::Reached(entry.Start, other.Start); });
    _entries.insert(later, std::move(entry));
}

void SequenceNode::Show(double time) {
    if (time < std::exchange(_time, time))
        GoBack(time);
    else
        GoForward(time);
}

// Stops at each start on the way, so that a leg or a callback finds the values as they are at its own time.
void SequenceNode::GoForward(double time) {
    while (_started < _entries.size() && Clock::Reached(time, _entries[_started].Start)) {
        const Entry& entry = _entries[_started];
        MoveStarted(entry.Start);
        if (!IsAlive())
            return;
        // Counted before the call, so that a callback that completes the sequence does not run
        // this entry again.
        ++_started;
        if (entry.Child())
            entry.MoveTo(entry.Start);
        else
            Call(std::get<Tween::Callback>(entry.Content));
    }
    MoveStarted(time);
}

// Undoes the latest entry first, so that where two tweens move the same value, the start value of
// the earlier one stands.
void SequenceNode::GoBack(double time) {
    while (_started > 0 && !Clock::Reached(time, _entries[_started - 1].Start))
        _entries[--_started].MoveTo(time);
    MoveStarted(time);
}

void SequenceNode::MoveStarted(double time) {
    for (std::size_t i = 0; i < _started && IsAlive(); ++i)
        _entries[i].MoveTo(time);
}

void SequenceNode::KillChildren() {
    for (const Entry& entry : _entries)
        if (TweenNode* child = entry.Child())
            child->Kill(false);
}

} // namespace qv::platform
