#pragma once

#include "platform/base/Event.h"
#include "platform/input/Handlers.h"
#include "platform/scene/RectTransform.h"

namespace qv::platform {

// Moves `Content` within its parent, the viewport, by drag, fling and wheel, never past its ends.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    // Whenever the offset has changed, by the user or by code.
    Event<> Scrolled;

    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;

    // How much of the content is hidden to the left of the viewport and above it, and the most that can be.
    Vector2 Offset() const;
    Vector2 Range() const;
    Vector2 ViewportSize() const { return Viewport().Size(); }

    // Ends a fling.
    void SetOffset(Vector2 offset);

    // 0 at the left, 1 at the right; 1 at the top, 0 at the bottom. Content that fits is at the left and the top.
    // The setters lay the content out first.
    float HorizontalNormalizedPosition() const { return Progress(Axis::Horizontal); }
    float VerticalNormalizedPosition() const { return 1 - Progress(Axis::Vertical); }
    void SetHorizontalNormalizedPosition(float position) { SetProgress(Axis::Horizontal, position); }
    void SetVerticalNormalizedPosition(float position) { SetProgress(Axis::Vertical, 1 - position); }

    std::string Describe() const override;

protected:
    // From 0 at the start to 1 at the end.
    float Progress(Axis axis) const;
    void SetProgress(Axis axis, float progress);

    // After every move, even by nothing, and once a frame; before `Scrolled`.
    virtual void OnMoved() {}

    void LateUpdate() override;
    void OnDisable() override { _motion->Velocity = {}; }

private:
    struct Motion {
        bool Dragging = false;
        Vector2 DraggedThisFrame;
        Vector2 Velocity;
        Vector2 Reported;
    };

    bool AcceptsDrag() const override;
    void OnGrab() override { _motion->Velocity = {}; }
    void OnBeginDrag(const PointerEvent&) override { _motion->Dragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _motion->Dragging = false; }
    void OnWheel(Vector2 notches) override;

    const RectTransform* ViewportTransform() const;
    Rect Viewport() const;
    Rect ContentRect() const;
    void MoveTo(Vector2 offset);

    Transient<Motion> _motion;
};

} // namespace qv::platform
