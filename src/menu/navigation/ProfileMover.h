#pragma once

#include "platform/input/Handlers.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"

#include <optional>

namespace qv {

// Lets the user pull the mini-profile panel open from the left edge and push it closed, by dragging or tapping.
class ProfileMover : public platform::Component, public platform::PressHandler, public platform::DragHandler {
public:
    static constexpr float TapSeconds = 0.2f;
    static constexpr float MoveSeconds = 0.3f;
    static constexpr float Overshoot = 12;
    static constexpr float OvershootSeconds = 0.1f;

    platform::Ref<platform::RectTransform> Container;
    bool TransitionAllowed = true;
    float MiniProfileWidth = 328;
    // The x of the open panel, as set on the component.
    float ShowedPosition = 0;

    // The pointer's position in screen pixels; without one, where the pointer stands now.
    void OnUIMouseDown(std::optional<platform::Vector2> pointer = std::nullopt);
    void OnUIMouseDrag(std::optional<platform::Vector2> pointer = std::nullopt);
    void OnUIMouseUp(std::optional<platform::Vector2> pointer = std::nullopt);
    void Switch();
    void Show();
    void Hide();

    bool IsOpen() const { return _isOpen; }
    bool IsMoving() const { return _sequence.IsActive() && _sequence.IsPlaying(); }
    float HiddenPosition() const { return _hiddenPosition; }
    float HiddenBarier() const { return _hiddenBarier; }
    float ShowedBarier() const { return _showedBarier; }

    void OnPointerDown(const platform::PointerEvent& event) override { OnUIMouseDown(event.Position); }
    void OnPointerUp(const platform::PointerEvent& event) override { OnUIMouseUp(event.Position); }
    void OnDrag(const platform::PointerEvent& event) override { OnUIMouseDrag(event.Position); }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;

private:
    static platform::Vector2 PointerNow();
    void DragTo(platform::Vector2 pointer);

    platform::Sequence _sequence;
    bool _isOpen = false;
    float _hiddenPosition = 0;
    float _showedPosition = 0;
    float _hiddenBarier = 0;
    float _showedBarier = 0;
    double _pointerDownTime = 0;
    float _dragScale = 1;
    platform::Vector2 _lastMousePosition;
};

} // namespace qv
