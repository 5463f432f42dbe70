/*
 * Counts down to a fixed end time and writes what is left into a label. `SetTimeLeft` must come
 * before `Run`, which starts a routine that refreshes the label about three times a second and
 * raises `TimeOut` at the end. `TextFor` splits the time into units and fills the pattern.
 */
#include "core/text/widgets/TimerTranslated.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Localization.h"

#include <cmath>
#include <cstdint>

namespace qv {

using namespace platform;
using namespace std::chrono;

namespace {

constexpr float TickSeconds = 0.33f;

struct TimeUnits {
    std::int64_t Days, Hours, Minutes, Seconds, Milliseconds;
};

// Halves go to the even number.
template <class Unit>
std::int64_t Total(microseconds span) {
    // 90 minutes are 1.5 hours and show as 2; 150 minutes are 2.5 and show as 2 as well.
    return std::llrint(static_cast<float>(duration<double, typename Unit::period>(span).count()));
}

TimeUnits Totals(microseconds span) {
    return {Total<days>(span), Total<hours>(span), Total<minutes>(span), Total<seconds>(span),
            Total<milliseconds>(span)};
}

// Each unit is cut off, not rounded, and holds what the larger ones leave: 90061.5 s gives 1 day,
// 1 hour, 1 minute, 1 second and 500 ms.
TimeUnits Shares(microseconds span) {
    return {span / days{1}, span % days{1} / 1h, span % 1h / 1min, span % 1min / 1s, span % 1s / 1ms};
}

std::string Labelled(bool used, std::int64_t count, const std::string& label) {
    return used ? std::to_string(count) + label : "";
}

} // namespace

void TimerTranslated::SetTimeLeft(microseconds span) {
    // Storing the end rather than the remainder keeps late ticks from adding up.
    _endTime = Service<Clock>().UtcNow() + span;
    // Labels are translated here and not at each tick, so a change of language reaches them with
    // the next call.
    if (TranslateTimeLabels) {
        _hText = Translate(HourLabel);
        _mText = Translate(MinuteLabel);
        _sText = Translate(SecondLabel);
        _msText = Translate(MsecondLabel);
    }
}

void TimerTranslated::Run() {
    if (!_endTime)
        return Log::Error("Timer !initiated");
    if (TranslatePattern)
        _translatedFormat = Translate(TextFromat);
    // Ends a countdown that is still running, so that a second `Run` does not leave two of them
    // raising `TimeOut`.
    Stop();
    Show();
    StartRoutine(CountDown());
}

Routine TimerTranslated::CountDown() {
    for (;;) {
        const microseconds left = *_endTime - Service<Clock>().UtcNow();
        // Leaves before the label is written, so zero is never shown by this loop; the label keeps
        // its last text.
        if (left <= 0s)
            break;
        if (lblTimer)
            lblTimer->SetText(TextFor(left));
        co_await WaitForSeconds(TickSeconds);
    }
    OnTimeOut();
}

std::string TimerTranslated::TextFor(microseconds left) const {
    const auto [d, h, m, s, ms] = UseTotal ? Totals(left) : Shares(left);
    if (ConcatinateTimeParts)
        return Format(TranslatePattern ? Translate(TextFromat) : TextFromat,
                      Labelled(UseHours, h, HourLabel) + Labelled(UseMinutes, m, MinuteLabel) +
                          Labelled(UseSeconds, s, SecondLabel) + Labelled(UseMiliseconds, ms, MsecondLabel));
    if (TranslatePattern)
        return Format(_translatedFormat, h, _hText, m, _mText, s, _sText, ms, _msText, d);
    return Format(TextFromat, h, _hText, m, _mText, s, _sText, ms, _msText);
}

void TimerTranslated::SetLabelActive(bool active) {
    if (lblTimer)
        lblTimer->GetGameObject().SetActive(active);
}

} // namespace qv
