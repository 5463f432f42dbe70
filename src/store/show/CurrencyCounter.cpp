/*
 * Counts a label up or down in two stages: Launch stores the range and shows the start value, then
 * Count, called by name after the delay, runs the tween that rewrites the text. SetValue and
 * disabling the component stop both stages.
 */
#include "store/show/CurrencyCounter.h"

#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"

namespace qv {

using namespace platform;

void CurrencyCounter::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // Invoke finds the method by this string, so it must match the one in Launch.
    methods.Add("Count", &CurrencyCounter::Count);
}

void CurrencyCounter::Launch(int startValue, int endValue, float duration, float delay) {
    _startValue = startValue;
    _endValue = endValue;
    _duration = duration;
    _delay = delay;
    Show(startValue);
    Invoke("Count", delay);
}

void CurrencyCounter::Count() {
    KillAnimation();
    Show(_startValue);
    Ref<CurrencyCounter> self = this;
    // The getter and setter may run after the counter is gone, so both test the reference.
    _sequence = tween::To(
                    this, [self] { return self ? self->_startValue : 0; },
                    [self](int value) {
                        if (self)
                            self->Show(value);
                    },
                    _endValue, _duration)
                    .SetEase(Ease::OutQuad);
}

void CurrencyCounter::KillAnimation() {
    // Without this a Count still waiting would start later and overwrite a value set in the
    // meantime.
    CancelInvoke();
    if (_sequence->IsActive())
        _sequence->Kill();
    _sequence = Tween();
}

void CurrencyCounter::SetValue(int value) {
    KillAnimation();
    Show(value);
}

void CurrencyCounter::Show(int value) {
    if (CounterText)
        CounterText->SetText(platform::Format(Format, value));
}

} // namespace qv
