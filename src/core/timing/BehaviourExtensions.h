#pragma once

#include "platform/scene/GameObject.h"

#include <functional>

namespace qv {

class BehaviourExtensions {
public:
    // Runs `action` once after `delay` seconds of game time, on a later frame. It is a routine of `owner`, so it never
    // runs if the owner's object is switched off or destroyed first, and it may capture the owner.
    static platform::RoutineHandle RunDelayed(platform::Component& owner, std::function<void()> action, float delay);

    template <class T>
    static T& GetOrAddComponent(const platform::Component& component) {
        return component.GetGameObject().GetOrAddComponent<T>();
    }
};

} // namespace qv
