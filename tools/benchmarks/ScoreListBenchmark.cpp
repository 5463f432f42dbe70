#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/bots/Stupid2Strategy.h"
#include "gameend/scorelist/ScoreListPanel.h"
#include "platform/render/SceneView.h"
#include "platform/ui/Builders.h"
#include "selfplay/HeadlessClient.h"
#include "selfplay/SelfPlay.h"

#include <benchmark/benchmark.h>

namespace qv::selfplay {
namespace {

using namespace platform;

constexpr std::uint64_t LongGame = 1387; // 972 deals.
constexpr std::size_t Lines = 700;

// The open panel over the first 700 lines of a long game, in the style of the benchmark's argument.
class Panel {
public:
    explicit Panel(int style) {
        Managers::Instance()->Preferences()->SetScoreListType(style);
        const Stupid2Strategy strategy;
        Observer nobody;
        SelfPlay game(LongGame, strategy, nobody);
        while (game.State().ScoreList.List().size() < Lines && game.PlayDeal()) {
        }
        _game = game.State();
        Control = &ScoreListPanel::Build(ui::AddCanvas("Canvas"));
        Frame();
        Control->Show();
        for (int i = 0; i < 30; ++i)
            Frame();
    }

    void Load() { Control->UpdateList(_game.Players, _game.ScoreList, _game.GameLeader); }

    // A frame as the loop runs it, with the list of what to draw.
    static void Frame() {
        Engine::Current().Step(1.0 / 60);
        benchmark::DoNotOptimize(ViewOfScreen());
    }

    VirtualList& List() const {
        const Ref<ScoreListStyleView> views[] = {Control->ScoreListSimple, Control->ScoreListStandard,
                                                 Control->ScoreListAlt};
        return *views[Managers::Instance()->Preferences()->ScoreListType()]->Scroller->Scroller;
    }

    ScoreListControl* Control = nullptr;

private:
    GameCommand _game;
};

const char* StyleName(int style) {
    return style == 0 ? "Simple" : style == 1 ? "Standard" : "Alt";
}

// `UpdateList`, which reloads the rows, and the frame that shows them.
void LoadAndFirstFrame(benchmark::State& state) {
    const HeadlessClient client;
    Panel panel(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        panel.Load();
        Panel::Frame();
    }
    state.SetLabel(StyleName(static_cast<int>(state.range(0))));
    state.counters["rows"] = panel.List().NumberOfCells();
}

// A frame of a list that scrolls by 37 units a frame, up and down its whole length.
void ScrollingFrame(benchmark::State& state) {
    const HeadlessClient client;
    Panel panel(static_cast<int>(state.range(0)));
    panel.Load();
    Panel::Frame();
    VirtualList& list = panel.List();
    const float range = list.Range().y;
    float position = 0, step = 37;
    for (auto _ : state) {
        position += step;
        if (position < 0 || position > range)
            step = -step, position += 2 * step;
        list.SetScrollPosition(position);
        Panel::Frame();
    }
    state.SetLabel(StyleName(static_cast<int>(state.range(0))));
}

BENCHMARK(LoadAndFirstFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollingFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv::selfplay
