/*
 * Times the one frame of the store's opening animation in which all its rows are on the move. A
 * headless client with a fixed random seed and a made-up player loads the main menu once. Each
 * iteration then reopens the store, steps untimed to just before the chosen moment, checks the row
 * positions and times the next step. The benchmark stops with an error if a row was not moving, so
 * a changed animation can't pass as a faster one.
 */
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/popups/PopupStoreArgs.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/QSession.h"
#include "core/scenes/SceneNames.h"
#include "platform/Engine.h"
#include "platform/base/Random.h"
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/scene/SceneManager.h"
#include "selfplay/HeadlessClient.h"
#include "store/view/StoreAnimations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace qv {
namespace {

using namespace platform;

constexpr double FrameSeconds = 1.0 / 60;
// Every row has started by then and none has arrived.
constexpr double AllRowsMoving = 0.18;

// Counts processor time of the calling thread: time spent waiting is left out, and so is work done
// on other threads.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Takes a copy because `nth_element` reorders it. An even count gives the upper of the two middle
// values: {4, 1, 3, 2} has index 2, which is 3.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

// One store opening an iteration, brought to the moment its three rows all rise; that frame is timed in the
// thread's processor time.
void StoreOpeningFrame(benchmark::State& state) {
    selfplay::HeadlessClient client;
    TypefaceMetrics::Install();
    Random::Seed(7);
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    QSession session;
    session.UserId = "1";
    session.AccessToken = "bench";
    preferences.SetSession(session);
    preferences.SetUserRating(UserRating(R"({"id":"1","username":"Ann","chips":2500})"));
    Service<SceneManager>().LoadImmediate(SceneNames::MainMenu);
    Engine::Current().Step(FrameSeconds);
    Popup* shop = PopupController::Instance ? PopupController::Instance->GetPopup(PopupType::Shop) : nullptr;
    if (!shop) {
        state.SkipWithError("the menu has no store");
        return;
    }
    // Fetched once and used by every iteration, so hiding and showing the popup must leave this
    // component alive.
    const StoreAnimations& animations = *shop->GetComponent<StoreAnimations>();
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        PopupController::Instance->HideImmediatelyPopup(PopupType::Shop);
        PopupController::Instance->ShowPopup(PopupType::Shop, std::make_shared<PopupStoreArgs>(1));
        // Read before any step, so it is the height the rows set out from.
        const float start = animations.RowsContainers.front()->AnchoredPosition.y;
        // Ten steps run, to about 0.167 s, since an eleventh would end at 0.183 s, past the limit.
        // The timed step is that eleventh one.
        for (double t = 0; t + FrameSeconds < AllRowsMoving; t += FrameSeconds)
            Engine::Current().Step(FrameSeconds);
        const bool moving = std::ranges::all_of(animations.RowsContainers, [start](const auto& row) {
            // Left the start, not yet at rest: the rise overshoots its end on the way.
            const float y = row->AnchoredPosition.y;
            return y > start + 1 && std::abs(y) > 0.01f;
        });
        state.ResumeTiming();
        const double begin = ThreadSeconds();
        Engine::Current().Step(FrameSeconds);
        const double spent = ThreadSeconds() - begin;
        state.SetIterationTime(spent);
        frames.push_back(spent);
        if (!moving) {
            state.SkipWithError("not every row was moving");
            break;
        }
    }
    state.counters["median_ms"] = Median(frames) * 1e3;
}

BENCHMARK(StoreOpeningFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv
