/*
 * Builds a clip from curves and timed events, stretching its length to cover each one, and writes
 * the curves' values at a given time to the objects they name.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace qv::platform {

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    _length = std::max(_length, curve.EndTime());
    _tracks.push_back({std::move(path), std::move(property), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string method, std::string argument) {
    _length = std::max(_length, time);
    // The upper bound puts an event behind those with an equal time, so events at the same time
    // are sent in the order they were added.
    _events.insert(std::ranges::upper_bound(_events, time, {}, &TimedEvent::Time),
                   {time, std::move(method), std::move(argument)});
    return *this;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    for (const Track& track : _tracks)
        if (GameObject* object = track.Path.empty() ? &root : root.Find(track.Path))
            track.Property(*object, track.Curve.Evaluate(time));
}

} // namespace qv::platform
