/*
 * Steps a state machine over clips: each frame it plays the current clip, then looks for the first
 * transition that applies and plays its target. The name of the current clip is the state, so none
 * is stored beside it.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

namespace qv::platform {

void Animator::SetBool(const std::string& name, bool value) {
    if (value)
        _bools.insert(name);
    else
        _bools.erase(name);
}

void Animator::OnDisable() {
    ClipPlayer::OnDisable();
    _triggers->clear();
}

void Animator::Animate() {
    if (_playback)
        return;
    if (CurrentClip().empty() && FirstClip())
        Play(FirstClip()->Name());
    ClipPlayer::Animate();

    const auto next = std::ranges::find_if(_transitions, [this](const Transition& each) { return Applies(each); });
    // An event sent by the clip just now may have switched this object off.
    if (next == _transitions.end() || !IsActiveAndEnabled())
        return;
    for (const Condition& condition : next->When)
        ResetTrigger(condition.Parameter);
    // Samples the new clip in the same frame, so its first values do not wait for the next.
    if (Play(next->To))
        ClipPlayer::Animate();
}

bool Animator::Applies(const Transition& transition) const {
    const auto isTriggered = [this](const Condition& condition) { return _triggers->contains(condition.Parameter); };
    const auto holds = [&](const Condition& condition) {
        return (GetBool(condition.Parameter) || isTriggered(condition)) == condition.Value;
    };
    if (!std::ranges::all_of(transition.When, holds) || (transition.AfterClip && !HasPlayedThrough()))
        return false;
    if (!transition.From.empty())
        return transition.From == CurrentClip();
    // Without a trigger, a bool that stays true would restart the current state every frame.
    return transition.To != CurrentClip() || std::ranges::any_of(transition.When, isTriggered);
}

} // namespace qv::platform
