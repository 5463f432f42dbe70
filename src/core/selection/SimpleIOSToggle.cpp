/*
 * Holds the on/off state and shows it by the knob's position and a cross-fade of two backgrounds,
 * either at once or in a short sequence. Both ways first kill the running sequence, which would
 * otherwise go on moving the knob.
 */
#include "core/selection/SimpleIOSToggle.h"

#include "platform/scene/Description.h"
#include "platform/tween/WidgetTweens.h"

namespace qv {

using namespace platform;

namespace {

constexpr float Duration = 0.2f;

} // namespace

void SimpleIOSToggle::SetIsOn(bool on) {
    _isOn = on;
    UpdateToggle();
}

void SimpleIOSToggle::UpdateToggle() {
    _sequence.Kill();
    Toggle->AnchoredPosition.x = _isOn ? OnX : OffX;
    BackOn->SetColor(Color::White().WithAlpha(_isOn ? 1 : 0));
    BackOff->SetColor(Color::White().WithAlpha(_isOn ? 0 : 1));
}

void SimpleIOSToggle::Switch() {
    // The state changes before the motion starts, so `IsOn` is already right while the knob
    // slides.
    _isOn = !_isOn;
    Play(_isOn);
}

std::string SimpleIOSToggle::Describe() const {
    return Description().Flag("on", _isOn);
}

void SimpleIOSToggle::Play(bool on) {
    _sequence.Kill();
    _sequence = Sequence::Create(this);
    _sequence.Append(tween::AnchoredPositionX(Toggle, on ? OnX : OffX, Duration))
        .Join(tween::Fade(BackOn, on ? 1 : 0, Duration))
        .Join(tween::Fade(BackOff, on ? 0 : 1, Duration));
}

} // namespace qv
