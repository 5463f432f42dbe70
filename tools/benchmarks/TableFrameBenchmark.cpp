#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/SceneNames.h"
#include "platform/Engine.h"
#include "platform/base/Random.h"
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/render/SceneView.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneManager.h"
#include "selfplay/HeadlessClient.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace qv {
namespace {

using namespace platform;

constexpr double FrameSeconds = 1.0 / 60;
constexpr int DeckSize = 24;
constexpr double DealLimit = 30; // Seconds of game time before a deal that never comes is given up.

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int AnimatedCards() {
    const auto cards = Service<SceneGraph>().FindComponents<Card>();
    return static_cast<int>(std::ranges::count_if(cards, [](const Card* card) { return card->IsAnimated(); }));
}

void Step() {
    Engine::Current().Step(FrameSeconds);
}

bool StepUntil(const std::function<bool()>& condition) {
    for (double waited = 0; waited < DealLimit; waited += FrameSeconds) {
        if (condition())
            return true;
        Step();
    }
    return false;
}

// A new offline game in the gameplay scene, stepped to the frame where the deck has handed all its cards out.
bool StartDeal() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    preferences.SetSingleplayerGameOptions("new");
    preferences.SetSingleplayerEnabled(true);
    Service<SceneManager>().LoadImmediate(SceneNames::GamePlay);
    return StepUntil([] {
        const Quorvane* table = Quorvane::Instance;
        return table && table->Deck && table->Deck->CardsCount() == 0 && AnimatedCards() == DeckSize;
    });
}

// The dealt table, its 24 cards gathered into a new stack from the hands and the widow.
bool StartCollection() {
    if (!StartDeal() || !StepUntil([] { return AnimatedCards() == 0; }))
        return false;
    Quorvane& table = *Quorvane::Instance;
    CardViews hands;
    for (PlayerView* view : table.Players) {
        const CardViews cards = view->Hand->ExtractCards();
        hands.insert(hands.end(), cards.begin(), cards.end());
    }
    table.Deck->CollectCards(hands, {}, table.Widow->ExtractCards(), {}, Anchor::Bot, false);
    Step();
    return AnimatedCards() == DeckSize;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

// One frame an iteration, timed in the thread's processor time, and only while `during` holds; `start` sets the
// scene up again, untimed, each time it stops holding. `afterStep` belongs to the frame.
void MeasureTable(benchmark::State& state, const std::function<bool()>& start, const std::function<bool()>& during,
                  const std::function<void()>& afterStep = [] {}) {
    selfplay::HeadlessClient client;
    TypefaceMetrics::Install();
    Random::Seed(7);
    std::vector<double> frames;
    bool running = false;
    for (auto _ : state) {
        if (!running || !during()) {
            if (!start()) {
                state.SkipWithError("the table never reached the measured moment");
                return;
            }
            running = true;
        }
        const double begin = ThreadSeconds();
        Step();
        afterStep();
        const double spent = ThreadSeconds() - begin;
        state.SetIterationTime(spent);
        frames.push_back(spent);
    }
    state.counters["median_ms"] = Median(frames) * 1e3;
}

bool AllCardsMove() {
    return AnimatedCards() == DeckSize;
}

bool AnyCardMoves() {
    return AnimatedCards() > 0;
}

// The 24 cards of the deal in flight to the hands and the widow, each on its own staggered sequence.
void DealFrame(benchmark::State& state) {
    MeasureTable(state, StartDeal, AllCardsMove);
}

// The 24 cards gathered from the hands and the widow into the next deal's stack.
void CollectionFrame(benchmark::State& state) {
    MeasureTable(state, StartCollection, AnyCardMoves);
}

// As `DealFrame`, with the picture drawn by the offscreen software renderer.
void DealFrameOffscreen(benchmark::State& state) {
    SoftwareRenderer renderer;
    MeasureTable(state, StartDeal, AllCardsMove, [&] { renderer.Draw(ViewOfScreen()); });
}

BENCHMARK(DealFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(CollectionFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DealFrameOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv
