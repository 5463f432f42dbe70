#pragma once

#include "platform/scene/Component.h"

namespace qv::platform {

// Fades or locks its object and everything under it. Nested groups multiply.
class CanvasGroup : public Component {
public:
    bool Interactable = true;   // Off: the controls inside cannot be used, but still stop the pointer.
    bool BlocksRaycasts = true; // Off: the pointer passes through.

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    // False when a group on `object` or above it is not interactable.
    static bool AllowsInteraction(const GameObject& object);

    std::string Describe() const override;

private:
    float _alpha = 1;
};

} // namespace qv::platform
