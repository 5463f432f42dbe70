/*
 * Keeps a value within a range and shows it through the anchors of the fill and the handle.
 * `MoveTo` turns presses and drags into a value, and each change, whoever makes it, passes through
 * `SetValueWithoutNotify`, which clamps it.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/scene/Description.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScreenSpace.h"

namespace qv::platform {

void Slider::SetRange(float min, float max) {
    _min = min;
    // A maximum below the minimum is raised to it: 5 and 3 give a range of 5 to 5.
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before)
        ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = std::isnan(value) ? _min : std::clamp(WholeNumbers ? std::round(value) : value, _min, _max);
    ShowValue();
}

std::string Slider::Describe() const {
    return Description(Control::Describe()).Add("value", _value);
}

void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    MoveTo(event.Position);
}

void Slider::MoveTo(Vector2 screenPoint) {
    const RectTransform* moved = HandleRect ? HandleRect : FillRect;
    const GameObject* parent = moved ? moved->GetGameObject().Parent() : nullptr;
    const RectTransform* line = parent ? parent->GetRectTransform() : GetRectTransform();
    if (!line || !IsUsable())
        return;
    const Rect bounds = line->LocalRect();
    // On a line that begins at -50 and is 200 wide, a point at 0 is a quarter along: 2.5 in a
    // range of 0 to 10.
    if (const auto point = ScreenSpace::ToLocal(*line, screenPoint); point && bounds.width > 0)
        SetValue(Lerp(_min, _max, (point->x - bounds.x) / bounds.width));
}

void Slider::ShowValue() {
    if (FillRect) {
        FillRect->AnchorMin.x = 0;
        FillRect->AnchorMax.x = NormalizedValue();
    }
    if (HandleRect)
        HandleRect->AnchorMin.x = HandleRect->AnchorMax.x = NormalizedValue();
}

} // namespace qv::platform
