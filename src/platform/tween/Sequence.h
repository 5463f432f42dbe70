#pragma once

#include "platform/tween/Tween.h"

namespace qv::platform {

class SequenceNode;

// A tween made of tweens, other sequences and callbacks on one time line. Fill it in the call that creates it, and
// fill an inner sequence before adding it: nothing can be added once it has begun.
class Sequence : public Tween {
public:
    Sequence() = default;

    // The sequence ends, with no callback at all, once `owner` is destroyed.
    static Sequence Create(const Object* owner);

    // At the end of everything added so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;

    // Together with what was appended last.
    Sequence Join(const Tween& tween) const;

    // `time` is in seconds from the start; the sequence grows to hold what is inserted.
    Sequence Insert(float time, const Tween& tween) const;
    Sequence InsertCallback(float time, Callback callback) const;

private:
    using Tween::Tween;

    // Null unless the sequence can still be filled.
    std::shared_ptr<SequenceNode> Open() const;

    // `tween` if it can go into this sequence, which from then on moves it.
    std::shared_ptr<TweenNode> Adopt(const Tween& tween) const;
};

} // namespace qv::platform
