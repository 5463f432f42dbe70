#pragma once

#include "platform/scene/Component.h"
#include "platform/time/Clock.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineRunner.h"
#include "platform/ui/Image.h"

#include <chrono>
#include <functional>

namespace qv {

// The ring timer of a seat on the move. It counts wall-clock milliseconds, so a pause does not stop it.
class FilledTimer : public platform::Component {
public:
    using Milliseconds = std::chrono::milliseconds;
    using Action = std::function<void()>;

    platform::Ref<platform::Image> FirstFilledImage;
    platform::Ref<platform::Image> SecondFilledImage; // Over the first, more opaque as the time runs out.
    platform::Ref<platform::Image> ZeroFilledImage;   // The penalty part of the ring.

    void Init();
    // The ring is `duration` + `timePenalty` long, of which `timeLeft` is left.
    void Run(Milliseconds duration, Milliseconds timeLeft, Milliseconds timePenalty, bool useHaptic,
             Action firstTimeWarn, Action secondTimeWarn);
    void Stop();
    static void SetAlpha(platform::Image& image, float value);

    bool IsRunning() const { return _routine->IsRunning(); }

private:
    platform::Routine UpdateTimer();
    double MillisecondsLeft() const;
    void HideImages();

    platform::Transient<platform::DateTime> _endTime;
    platform::Transient<Milliseconds> _duration;
    platform::Transient<Milliseconds> _durationTotal;
    platform::Transient<bool> _useHaptic;
    platform::Transient<Action> _firstTimeWarn;
    platform::Transient<Action> _secondTimeWarn;
    platform::Transient<platform::RoutineHandle> _routine;
};

} // namespace qv
