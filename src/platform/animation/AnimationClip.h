#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace qv::platform {

// Writes a curve's value to an object. AnimatedProperties.h has the usual ones.
using AnimatedProperty = std::function<void(GameObject&, float)>;

// Keyed curves and timed events. It names objects by path, so one clip serves an object and all its clones.
class AnimationClip {
public:
    struct TimedEvent {
        float Time;
        std::string Method;
        std::string Argument;
    };

    AnimationClip() = default;
    explicit AnimationClip(std::string name, bool loops = false) : _name(std::move(name)), _loops(loops) {}

    // `path` leads from the object that plays the clip; empty is that object. A missing object is passed over.
    AnimationClip& AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve);

    // Sends `method` to the object that plays the clip.
    AnimationClip& AddEvent(float time, std::string method, std::string argument = {});

    const std::string& Name() const { return _name; }
    bool Loops() const { return _loops && _length > 0; }

    // The time of the last key or event.
    float Length() const { return _length; }

    // In time order.
    const std::vector<TimedEvent>& Events() const { return _events; }

    void Sample(GameObject& root, float time) const;

private:
    struct Track {
        std::string Path;
        AnimatedProperty Property;
        AnimationCurve Curve;
    };

    std::string _name;
    bool _loops = false;
    float _length = 0;
    std::vector<Track> _tracks;
    std::vector<TimedEvent> _events;
};

} // namespace qv::platform
