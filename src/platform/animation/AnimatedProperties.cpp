/*
 * Makes the setters through which a clip's curves write to an object. Each one captures at most
 * member pointers and looks up its target on every call, so one property can drive many objects.
 */
#include "platform/animation/AnimatedProperties.h"

#include "platform/graphics/Visual.h"
#include "platform/ui/CanvasGroup.h"

namespace qv::platform::animated {

namespace {

AnimatedProperty TransformAxis(Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
                               float Vector3::*axis) {
    return [=](GameObject& object, float value) {
        Vector3 vector = (object.GetTransform().*get)();
        // Only the chosen axis changes: writing 5 to x turns (1, 2, 3) into (5, 2, 3). The whole
        // vector is read first because the transform is set as a whole.
        vector.*axis = value;
        (object.GetTransform().*set)(vector);
    };
}

AnimatedProperty RectAxis(Vector2 RectTransform::*field, float Vector2::*axis) {
    return [=](GameObject& object, float value) {
        // These fields are written in place, so the other axis needs no copy.
        if (RectTransform* rect = object.GetRectTransform())
            (rect->*field).*axis = value;
    };
}

} // namespace

AnimatedProperty LocalPosition(float Vector3::*axis) {
    return TransformAxis(&Transform::LocalPosition, &Transform::SetLocalPosition, axis);
}

AnimatedProperty LocalEulerAngles(float Vector3::*axis) {
    return TransformAxis(&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, axis);
}

AnimatedProperty AnchoredPosition(float Vector2::*axis) {
    return RectAxis(&RectTransform::AnchoredPosition, axis);
}

AnimatedProperty SizeDelta(float Vector2::*axis) {
    return RectAxis(&RectTransform::SizeDelta, axis);
}

AnimatedProperty Scale() {
    return [](GameObject& object, float value) { object.GetTransform().SetLocalScale(Vector3::All(value)); };
}

AnimatedProperty Alpha() {
    return [](GameObject& object, float value) {
        // On an object with both, only the group changes and the visual keeps its own alpha.
        if (auto* group = object.GetComponent<CanvasGroup>())
            group->SetAlpha(value);
        else if (auto* visual = object.GetComponent<Visual>())
            visual->SetAlpha(value);
    };
}

AnimatedProperty Active() {
    // Exactly 0.5 counts as off, and values between 0 and 1 still give a plain on or off.
    return [](GameObject& object, float value) { object.SetActive(value > 0.5f); };
}

} // namespace qv::platform::animated
