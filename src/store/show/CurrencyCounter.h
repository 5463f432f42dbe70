#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

#include <string>

namespace qv {

// A label that counts from one whole number to another.
class CurrencyCounter : public platform::Component {
public:
    platform::Ref<platform::Text> CounterText;
    std::string Format = "{0}";

    // Shows `startValue` at once and counts after `delay` seconds.
    void Launch(int startValue, int endValue, float duration, float delay);
    void SetValue(int value);
    void KillAnimation();

    // The counting step, scheduled by name.
    void Count();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnDisable() override { KillAnimation(); }

private:
    void Show(int value);

    platform::Transient<platform::Tween> _sequence;
    int _startValue = 0;
    int _endValue = 0;
    float _duration = 0;
    float _delay = 0;
};

} // namespace qv
