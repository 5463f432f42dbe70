#pragma once

#include "platform/animation/ClipPlayer.h"

#include <set>
#include <string>
#include <vector>

namespace qv::platform {

// A state machine over clips: each clip is the state of its name, and the first added is where it starts each time
// it is enabled. Once a frame it takes the first transition that applies, without blending.
class Animator : public ClipPlayer {
public:
    // Holds when the bool parameter has `Value`, or when the trigger of that name is set.
    struct Condition {
        std::string Parameter;
        bool Value = true;
    };

    struct Transition {
        std::string From; // Empty: from any state; a trigger can then also restart the state it leads to.
        std::string To;
        std::vector<Condition> When;
        bool AfterClip = false; // Only once the clip of the state it leaves has played through.
    };

    void AddTransition(Transition transition) { _transitions.push_back(std::move(transition)); }

    // Parameters need no declaring; they start false.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const { return _bools.contains(name); }

    // A trigger stays set until a transition uses it or the animator is disabled.
    void SetTrigger(const std::string& name) { _triggers->insert(name); }
    void ResetTrigger(const std::string& name) { _triggers->erase(name); }

    // In playback mode the animator neither moves nor changes state by itself.
    void StartPlayback() { _playback = true; }
    void StopPlayback() { _playback = false; }

protected:
    void Animate() override;
    void OnDisable() override;

private:
    bool Applies(const Transition& transition) const;

    std::vector<Transition> _transitions;
    std::set<std::string> _bools;
    Transient<std::set<std::string>> _triggers;
    bool _playback = false;
};

} // namespace qv::platform
