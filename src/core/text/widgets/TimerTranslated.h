#pragma once

#include "platform/base/Event.h"
#include "platform/time/Clock.h"
#include "platform/ui/Text.h"

#include <chrono>
#include <optional>
#include <string>

namespace qv {

// A label that counts down to a time of the calendar.
class TimerTranslated : public platform::Component {
public:
    platform::Event<> TimeOut;

    platform::Ref<platform::Text> lblTimer;

    // Each unit shows the whole span, rounded, instead of its share of it.
    bool UseTotal = false;

    // Puts the chosen units, each followed by its label as it stands, in place of {0}.
    bool ConcatinateTimeParts = false;
    bool UseHours = true;
    bool UseMinutes = true;
    bool UseSeconds = true;
    bool UseMiliseconds = true;

    // Otherwise {0}, {2}, {4} and {6} are hours, minutes, seconds and milliseconds, and the odd ones their labels,
    // empty unless translated. A translated pattern also has the days, as {8}.
    std::string TextFromat = "{0}";
    bool TranslatePattern = false;

    std::string HourLabel = "ч  ";
    std::string MinuteLabel = "м ";
    std::string SecondLabel = "с ";
    std::string MsecondLabel = "мс ";
    bool TranslateTimeLabels = false;

    void SetTimeLeft(std::chrono::microseconds span);

    // Raises `TimeOut` before it returns when no time is left.
    void Run();
    void Stop() { StopAllRoutines(); }

    void Show() { SetLabelActive(true); }
    void Hide() { SetLabelActive(false); }
    void OnTimeOut() { TimeOut.Raise(); }

private:
    platform::Routine CountDown();
    std::string TextFor(std::chrono::microseconds left) const;
    void SetLabelActive(bool active);

    std::optional<platform::DateTime> _endTime;
    std::string _hText;
    std::string _mText;
    std::string _sText;
    std::string _msText;
    std::string _translatedFormat;
};

} // namespace qv
