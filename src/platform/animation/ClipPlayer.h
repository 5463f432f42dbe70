#pragma once

#include "platform/animation/AnimationClip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace qv::platform {

// Base of the components that hold clips by name and play one at a time on their own object, in game time.
// Disabling it stops the clip where it is.
class ClipPlayer : public Component {
public:
    // Replaces a clip of the same name; if that one is playing, it plays on.
    void AddClip(AnimationClip clip);

    // Starts a clip from its beginning. False, with an error in the log, for an unknown name.
    bool Play(std::string_view name);

    // The clip started last, also after its end. Empty when there is none or it was stopped.
    std::string CurrentClip() const;

    // False once a clip that does not loop has reached its end.
    bool IsPlaying() const { return *_run && !(*_run)->Ended; }

    std::string Describe() const override;

protected:
    // Leaves every value where it is; no further event is sent.
    void Stop() { _run = nullptr; }

    // Whether the current clip has reached its end at least once.
    bool HasPlayedThrough() const { return *_run && (*_run)->PlayedThrough; }

    const AnimationClip* FirstClip() const { return _clips.empty() ? nullptr : _clips.front().get(); }

    // Called once a frame while enabled.
    virtual void Animate();

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    class Runner;

    struct Run {
        std::shared_ptr<const AnimationClip> Clip;
        double StartTime = 0;
        std::size_t NextEvent = 0;
        bool PlayedThrough = false;
        bool Ended = false;
    };

    // False if an event or a curve stopped or replaced the run.
    bool PlayUpTo(const std::shared_ptr<Run>& run, double time);

    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    Transient<std::shared_ptr<Run>> _run;
    Transient<bool> _registered;
};

} // namespace qv::platform
