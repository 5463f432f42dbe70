#pragma once

#include "platform/tween/TweenNode.h"

#include <variant>

namespace qv::platform {

// What a `Sequence` handle names.
class SequenceNode final : public TweenNode {
public:
    using Item = std::variant<std::shared_ptr<TweenNode>, Tween::Callback>;

    void AppendInterval(double seconds);
    void Join(Item item) { Insert(_lastAppendTime, std::move(item)); }
    void Insert(double time, Item item);

private:
    struct Entry {
        double Start;
        Item Content;

        TweenNode* Child() const;
        void MoveTo(double time) const;
    };

    double Duration() const override { return _duration; }
    void Show(double time) override;
    void KillChildren() override;

    void GoForward(double time);
    void GoBack(double time);
    void MoveStarted(double time);

    std::vector<Entry> _entries; // By start, ties in the order they were added.
    std::size_t _started = 0;    // How many of them the time line has reached.
    double _time = BeforeStart;
    double _duration = 0;
    double _lastAppendTime = 0;
};

} // namespace qv::platform
