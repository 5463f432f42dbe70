#pragma once

#include "platform/animation/AnimationClip.h"

// What a clip's curves can drive. Each passes over an object that lacks the component it needs.
namespace qv::platform::animated {

// One axis of a vector: `animated::LocalPosition(&Vector3::x)`.
AnimatedProperty LocalPosition(float Vector3::*axis);
AnimatedProperty LocalEulerAngles(float Vector3::*axis);
AnimatedProperty AnchoredPosition(float Vector2::*axis);
AnimatedProperty SizeDelta(float Vector2::*axis);

// All three axes alike.
AnimatedProperty Scale();

// Of the object's canvas group, or else of its image, text or sprite.
AnimatedProperty Alpha();

// The object is on while the value is above one half.
AnimatedProperty Active();

// A number field of a component: `animated::Field(&Text::FontSize)`.
template <class T>
AnimatedProperty Field(float T::*field) {
    return [field](GameObject& object, float value) {
        if (T* component = object.GetComponent<T>())
            component->*field = value;
    };
}

} // namespace qv::platform::animated
