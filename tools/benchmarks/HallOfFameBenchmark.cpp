/*
 * Times one frame of the filled hall of fame list while it scrolls, once for the engine's step
 * alone and once with the picture drawn too. `OpenHall` signs a user in, loads the main menu and
 * shows the rows that `Answer` writes as JSON; `MeasureScrolling` then moves the list and steps
 * the engine once an iteration. Both benchmarks share that path and differ in the callback run
 * after each step. The hall has to be filled before the loop, since the scroll range comes from
 * its rows.
 */
#include "backend/records/HallOfFameDTO.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/records/QSession.h"
#include "core/scenes/SceneNames.h"
#include "menu/halloffame/HallOfFameScreen.h"
#include "menu/navigation/MenuAnimator.h"
#include "platform/Engine.h"
#include "platform/base/Random.h"
#include "platform/data/Json.h"
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/render/SceneView.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "selfplay/HeadlessClient.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace qv {
namespace {

using namespace platform;

constexpr double FrameSeconds = 1.0 / 60;
constexpr int SegmentRows = 100;
constexpr float ScrollPerFrame = 37; // Units a frame: a swipe's pace, so cells come and go.

// Counts only the time this thread runs, so waits and other processes add nothing; a single value
// means little, the difference of two is what counts.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    // With an even count this is the upper of the two middle values: of 4 frames, index 2, the
    // third smallest. `nth_element` reorders its input, so the vector comes by value.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

// A division's top of 10, a gap and 100 segment rows, as the back end sends them.
std::string Answer() {
    Json top = Json::array(), segment = Json::array();
    const auto user = [](int i) {
        // Each user is already written to text here, so the arrays hold strings of JSON, not
        // objects, and the outer `WriteJson` escapes them.
        return WriteJson(Json{{"id", "u" + std::to_string(i)},
                              {"username", "Player" + std::to_string(i)},
                              {"rating", 1200 - i},
                              {"rating_diff", i % 5 - 2},
                              {"games_total", 30 + i},
                              {"country", i % 2 ? "GEO" : "RUS"}});
    };
    for (int i = 0; i < 10; ++i)
        top.push_back(user(i));
    // Numbers from 100 keep these ids apart from u0 to u9 of the top; the ratings go from 1100
    // down to 1001.
    for (int i = 0; i < SegmentRows; ++i)
        segment.push_back(user(100 + i));
    return WriteJson(Json{{"top_first_rank", 1}, {"top", top}, {"segment_first_rank", 60},
                          {"segment", segment}, {"division_size", 400}});
}

// The menu of a signed-in user with the hall of fame in view and filled.
HallOfFameScreen* OpenHall() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    QSession session;
    session.UserId = "1";
    session.AccessToken = "bench";
    preferences.SetSession(session);
    preferences.SetUserRating(UserRating(R"({"id":"1","username":"Ann"})"));
    Service<SceneManager>().LoadImmediate(SceneNames::MainMenu);
    Engine::Current().Step(FrameSeconds);
    GameObject* canvas = GameObject::FindInScene("Canvas");
    if (!canvas)
        return nullptr;
    MenuAnimator& menu = *canvas->GetComponent<MenuAnimator>();
    menu.HallOfFame->GetGameObject().SetActive(true);
    menu.HallOfFame->AnchoredPosition = {0, 0};
    auto* hall = menu.HallOfFame->GetGameObject().GetComponent<HallOfFameScreen>();
    hall->Show(3, 1, HallOfFameDTO(Answer()));
    Engine::Current().Step(FrameSeconds);
    return hall;
}

// One frame an iteration, the list moved on by a swipe's step and back at its ends, timed in the thread's processor
// time; `afterStep` belongs to the frame.
void MeasureScrolling(benchmark::State& state, const std::function<void()>& afterStep) {
    selfplay::HeadlessClient client;
    TypefaceMetrics::Install();
    Random::Seed(7);
    HallOfFameScreen* hall = OpenHall();
    // Ten top rows, one for the gap between ranks 10 and 60, and 100 of the segment make 111; with
    // another count the run ends before a frame is timed.
    if (!hall || hall->Rows().size() != 10 + 1 + SegmentRows) {
        state.SkipWithError("the hall of fame was not filled");
        return;
    }
    VirtualList& list = *hall->Scroller;
    const float end = static_cast<float>(hall->Rows().size()) * HallOfFameScreen::CellSize;
    float direction = 1;
    std::vector<double> frames;
    for (auto _ : state) {
        const double begin = ThreadSeconds();
        // A turn takes effect a frame later: from 20 on the way back, `next` is -17, the list
        // stops at 0 and the following frame moves it to 37.
        float next = list.ScrollPosition() + direction * ScrollPerFrame;
        if (next <= 0 || next >= end - 600)
            direction = -direction;
        list.SetScrollPosition(std::clamp(next, 0.0f, end));
        Engine::Current().Step(FrameSeconds);
        afterStep();
        const double spent = ThreadSeconds() - begin;
        // Both registrations ask for manual time, so the benchmark knows only the seconds given
        // here.
        state.SetIterationTime(spent);
        frames.push_back(spent);
    }
    state.counters["median_ms"] = Median(frames) * 1e3;
}

void HallOfFameScrollFrame(benchmark::State& state) {
    MeasureScrolling(state, [] {});
}

// As `HallOfFameScrollFrame`, with the picture drawn by the offscreen software renderer.
void HallOfFameScrollFrameOffscreen(benchmark::State& state) {
    SoftwareRenderer renderer;
    MeasureScrolling(state, [&] { renderer.Draw(ViewOfScreen()); });
}

BENCHMARK(HallOfFameScrollFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(HallOfFameScrollFrameOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv
