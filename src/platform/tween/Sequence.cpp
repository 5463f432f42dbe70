/*
 * Fills the time line of a `SequenceNode` through a handle. Each addition first asks `Open`
 * whether the sequence is alive and has not begun, and a tween must also pass `Adopt`, which nests
 * it before it is inserted. A refused addition leaves the sequence as it was and still returns the
 * handle, so a chain of calls goes on.
 */
#include "platform/tween/Sequence.h"

#include "platform/base/Log.h"
#include "platform/tween/SequenceNode.h"
#include "platform/tween/TweenRunner.h"

namespace qv::platform {

Sequence Sequence::Create(const Object* owner) {
    const auto node = std::make_shared<SequenceNode>();
    Service<TweenRunner>().Add(node);
    const Sequence sequence(node);
    sequence.SetOwner(owner);
    return sequence;
}

// The empty interval moves the append time to the end, and `Join` then inserts there. After a
// tween of 2 seconds the next one starts at 2, and so does whatever is joined to it.
Sequence Sequence::Append(const Tween& tween) const {
    if (auto child = Adopt(tween)) {
        Open()->AppendInterval(0);
        Open()->Join(std::move(child));
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto node = Open())
        node->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    if (const auto node = Open()) {
        node->AppendInterval(0);
        node->Join(std::move(callback));
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (auto child = Adopt(tween))
        Open()->Join(std::move(child));
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (auto child = Adopt(tween))
        Open()->Insert(time, std::move(child));
    return *this;
}

Sequence Sequence::InsertCallback(float time, Callback callback) const {
    if (const auto node = Open())
        node->Insert(time, std::move(callback));
    return *this;
}

// A dead sequence gives null silently; one that has begun also logs an error. The cast relies on
// the node being the one `Create` made.
std::shared_ptr<SequenceNode> Sequence::Open() const {
    auto node = std::static_pointer_cast<SequenceNode>(Node());
    if (!node || !node->HasBegun())
        return node;
    Log::Error("Nothing can be added to a sequence that has begun");
    return nullptr;
}

std::shared_ptr<TweenNode> Sequence::Adopt(const Tween& tween) const {
    const auto node = Open();
    const auto child = tween._node.lock(); // One whose target is gone still takes up its time.
    if (!child)
        return nullptr;
    if (!node) {
        child->Kill(false); // It would otherwise play by itself, out of turn.
        return nullptr;
    }
    // `IsWithin` refuses the sequence itself and any sequence around it, which would make a cycle.
    // A tween refused here is not killed.
    if (child->IsNested() || child->HasBegun() || node->IsWithin(*child)) {
        Log::Error("A tween can go into one sequence only, and only before it begins");
        return nullptr;
    }
    child->NestIn(node);
    return child;
}

} // namespace qv::platform
