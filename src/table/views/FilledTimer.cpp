/*
 * Drains a ring over a turn and gives two warnings on the way. Run stores the end time, the
 * lengths and the callbacks, then starts the UpdateTimer routine, which recomputes the time left
 * from the clock on each pass and so does not gather frame errors. The routine hides the images
 * itself when the time is up; Stop does the same early, without calling a warning.
 */
#include "table/views/FilledTimer.h"

#include "core/device/HapticManager.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

namespace {

void Show(const Ref<Image>& image, bool shown) {
    if (image)
        image->GetGameObject().SetActive(shown);
}

// The penalty mark when a quarter of the normal time is left: off 100 ms, on 100 ms, a fade of 500 ms, gone.
float PenaltyAlpha(double left, double q) {
    if (left >= q)
        return 1;
    if (left > q - 100)
        return 0;
    if (left > q - 200)
        return 1;
    if (left > q - 700)
        return static_cast<float>((left - (q - 700)) / 500);
    return 0;
}

} // namespace

void FilledTimer::Init() {
    Show(FirstFilledImage, false);
    Show(SecondFilledImage, false);
    Show(ZeroFilledImage, false);
    if (SecondFilledImage)
        SetAlpha(*SecondFilledImage, 0);
}

void FilledTimer::Run(Milliseconds duration, Milliseconds timeLeft, Milliseconds timePenalty, bool useHaptic,
                      Action firstTimeWarn, Action secondTimeWarn) {
    _useHaptic = useHaptic;
    _firstTimeWarn = std::move(firstTimeWarn);
    _secondTimeWarn = std::move(secondTimeWarn);
    _endTime = Service<Clock>().UtcNow() + timeLeft;
    _duration = duration;
    _durationTotal = duration + timePenalty;
    Show(FirstFilledImage, true);
    Show(SecondFilledImage, true);
    const bool penalty = timePenalty > Milliseconds{100};
    Show(ZeroFilledImage, penalty);
    // The mark covers the penalty's share of the whole ring: 15000 ms plus a penalty of 5000 fills
    // 5000 / 20000 = 0.25.
    if (penalty && ZeroFilledImage)
        ZeroFilledImage->SetFillAmount(static_cast<float>(static_cast<double>(timePenalty.count()) /
                                                          static_cast<double>(_durationTotal->count())));
    // The old routine must end before the new one starts, or two would drive the same images. The
    // fields are set above because UpdateTimer reads them as it begins.
    _routine->Stop();
    _routine = StartRoutine(UpdateTimer());
}

void FilledTimer::Stop() {
    HideImages();
    _routine->Stop();
}

void FilledTimer::HideImages() {
    Show(FirstFilledImage, false);
    Show(SecondFilledImage, false);
    Show(ZeroFilledImage, false);
    if (SecondFilledImage)
        SetAlpha(*SecondFilledImage, 0);
}

void FilledTimer::SetAlpha(Image& image, float value) {
    image.SetColor(image.GetColor().WithAlpha(value));
}

double FilledTimer::MillisecondsLeft() const {
    return std::chrono::duration<double, std::milli>(*_endTime - Service<Clock>().UtcNow()).count();
}

// For 15000 ms plus a penalty of 5000, the first warning comes below 15000 - 6600 = 8400 ms left
// and the second below 5000. The first is skipped when the normal time is 60% of the ring or less.
// Each is given at most once per run, and a run that starts late can give both in its first pass.
Routine FilledTimer::UpdateTimer() {
    double left = MillisecondsLeft();
    const auto total = static_cast<double>(_durationTotal->count());
    const auto dur = static_cast<double>(_duration->count());
    const double firstThreshold = total * 0.33;
    const double q = dur * 0.25;
    const double secondThreshold = total * 0.25;
    bool firstArmed = true;
    bool secondArmed = true;
    while (left > 0) {
        if (dur > total * 0.6 && firstArmed && dur - left > firstThreshold) {
            firstArmed = false;
            if (*_firstTimeWarn)
                (*_firstTimeWarn)();
        }
        if (left < secondThreshold && secondArmed) {
            secondArmed = false;
            if (*_useHaptic && HapticManager::IsHapticEnabled())
                HapticManager::Trigger(MyHapticType::Warning);
            if (*_secondTimeWarn)
                (*_secondTimeWarn)();
        }
        if (ZeroFilledImage)
            ZeroFilledImage->SetColor({1, 1, 1, PenaltyAlpha(left, q)});
        left = MillisecondsLeft();
        const float fill = total > 0 ? static_cast<float>(left / total) : 0;
        if (FirstFilledImage)
            FirstFilledImage->SetFillAmount(fill);
        if (SecondFilledImage) {
            SecondFilledImage->SetFillAmount(fill);
            SetAlpha(*SecondFilledImage, 1 - fill);
        }
        co_await WaitForFrames(1);
    }
    HideImages();
}

} // namespace qv
