#pragma once

#include "platform/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qv::platform {

// What a `Tween` handle names: the delay, loops and life cycle that value tweens and sequences share. Any callback
// may kill any node, so every step that follows one asks `IsAlive` again.
class TweenNode {
public:
    EaseFunction CustomEase;
    double Delay = 0;
    double TimeScale = 1;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool AutoKill = true;
    std::vector<Ref<const Object>> Owners;
    Tween::Callback Updated;
    Tween::Callback Completed;
    Tween::Callback Killed;

    TweenNode();
    TweenNode(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    bool IsAlive() const { return !_killed && HasOwners(); }
    bool IsPlaying() const;
    bool HasBegun() const { return _begun; }
    void SetPaused(bool paused);
    void Kill(bool complete);

    // A node in a sequence is moved by that sequence, every other by `Tick`.
    bool IsNested() const { return _nested; }
    bool IsWithin(const TweenNode& other) const;
    void NestIn(const std::shared_ptr<TweenNode>& sequence);

    // The seconds it takes in a sequence: delay and all loops, at its time scale.
    double Span() const { return (Delay + LoopsLength()) / TimeScale; }

    // Moves on by the game time that has passed since the last tick.
    void Tick();

    // Goes to `time`, counted from the start of the delay and before the time scale's stretch.
    void Seek(double time);

protected:
    // Earlier than anything that happens at time 0.
    static constexpr double BeforeStart = -1;

    // The length of one loop.
    virtual double Duration() const = 0;

    // Puts the values where they are `time` into a loop, or at `BeforeStart`.
    virtual void Show(double time) = 0;

    virtual void KillChildren() {}

    // Takes a copy, because the callback may replace itself.
    static void Call(Tween::Callback callback);

private:
    bool HasOwners() const;
    double LoopsLength() const;
    static std::int64_t LoopAt(double played, double duration);
    bool RunsBackwards(std::int64_t loop) const { return Looping == LoopType::Yoyo && loop % 2 == 1; }
    void EnterLoop(std::int64_t loop);
    void Rewind();

    std::weak_ptr<TweenNode> _parent;
    double _lastTick;
    double _position = 0;
    std::int64_t _loop = 0;
    bool _nested = false;
    bool _paused = false;
    bool _begun = false;
    bool _complete = false;
    bool _finishing = false;
    bool _killed = false;
};

} // namespace qv::platform
