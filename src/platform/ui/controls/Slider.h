#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/ui/controls/Control.h"

namespace qv::platform {

// A value picked along a line from left to right.
class Slider : public Control, public DragHandler {
public:
    // On every change, by the user or by code.
    Event<float> ValueChanged;

    // Anchored within their parents by the value. The handle's parent, else the fill's, is the line.
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;
    bool WholeNumbers = false;

    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag() const override { return IsUsable(); }
    void OnDrag(const PointerEvent& event) override { MoveTo(event.Position); }

private:
    void MoveTo(Vector2 screenPoint);
    void ShowValue();

    float _min = 0;
    float _max = 1;
    float _value = 0;
};

} // namespace qv::platform
