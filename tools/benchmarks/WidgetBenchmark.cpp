/*
 * Compares the cost of a frame of a long widget list with and without building the view of the
 * screen. Both benchmarks share one setup: a scroll view whose rows all exist at once, each a nest
 * of layout groups. They differ in the callback run after the engine step, so the gap between
 * their times is the cost of `ViewOfScreen`.
 */
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/render/SceneView.h"
#include "platform/sprites/WidgetSprites.h"
#include "platform/ui/Builders.h"

#include <benchmark/benchmark.h>

namespace qv {
namespace {

using namespace platform;
using namespace platform::ui;

constexpr int Rows = 60;

// Eight graphics in three nested layout groups, sized by their texts.
void AddPlayerRow(Parent list, int number) {
    // The number changes the name and the amount, from "0" to "59000", so the rows don't all have
    // texts of the same width.
    auto& row = AddRow(list, "Row", Sized(0, 0), 12);
    row.ControlWidth = row.ControlHeight = true;
    AddImage(row, "Avatar", Sized(0, 0), WidgetSprites::Knob);

    auto& texts = AddColumn(row, "Texts", Sized(0, 0));
    texts.ControlHeight = true;
    AddLabel(texts, "Name", Sized(0, 0), "Player number " + std::to_string(number));
    AddLabel(texts, "Status", Sized(0, 0), "Last seen <color=#F2C14E>yesterday</color> at a table for three");

    auto& purse = AddRow(row, "Purse", Sized(0, 0), 4);
    purse.ControlWidth = purse.ControlHeight = true;
    AddImage(purse, "Icon", Sized(0, 0), WidgetSprites::Plus);
    AddLabel(purse, "Amount", Sized(0, 0), std::to_string(number * 1000));
    AddImage(purse, "Mark", Sized(0, 0), WidgetSprites::Check);

    AddButton(row, "Invite", Sized(0, 0), "Invite").GetGameObject().AddComponent<LayoutElement>().MinSize = {160, 56};
}

// Times a frame of a long scroll view that is not virtual, and `afterStep`.
void MeasureList(benchmark::State& state, const std::function<void()>& afterStep) {
    Engine engine;
    TypefaceMetrics::Install();
    GameObject& content = AddScrollView(AddCanvas("Canvas"), "List", Fill(), 8).Content->GetGameObject();
    content.GetComponent<VerticalLayoutGroup>()->ControlHeight = true;
    for (int number = 0; number < Rows; ++number)
        AddPlayerRow(content, number);
    const auto frame = [&] {
        engine.Step(1.0 / 60);
        afterStep();
    };
    // The first frame runs untimed, so work done once for the new widgets stays out of the
    // results.
    frame();
    for (auto _ : state)
        frame();
}

void WidgetsWithoutRendering(benchmark::State& state) {
    MeasureList(state, [] {});
}

void WidgetsWithDrawList(benchmark::State& state) {
    // The view is otherwise unused; `DoNotOptimize` keeps the compiler from dropping it.
    MeasureList(state, [] { benchmark::DoNotOptimize(ViewOfScreen()); });
}

BENCHMARK(WidgetsWithoutRendering)->Unit(benchmark::kMillisecond);
BENCHMARK(WidgetsWithDrawList)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv
