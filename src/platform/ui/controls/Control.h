#pragma once

#include "platform/base/Event.h"
#include "platform/input/Handlers.h"
#include "platform/ui/Graphic.h"

namespace qv::platform {

// Base of what the user operates. One that is not interactable still stops the pointer.
class Control : public Component, public PressHandler {
public:
    // Tinted to show the state; white tints show nothing.
    Ref<Graphic> TargetGraphic;
    Color PressedTint{0.78f, 0.78f, 0.78f, 1};
    Color DisabledTint{0.7f, 0.7f, 0.7f, 0.55f};

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    // Enabled, interactable, and in no canvas group that forbids it.
    bool IsUsable() const;

    std::string Describe() const override;

protected:
    void OnEnable() override { ShowState(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void ShowState();

    bool _interactable = true;
    Transient<bool> _pressed;
};

} // namespace qv::platform
