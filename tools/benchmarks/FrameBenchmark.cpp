#include "app/Content.h"
#include "app/demo/PlatformDemo.h"
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/render/SceneView.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

namespace qv {
namespace {

using namespace platform;

// Times a frame of the demo scene, and `afterStep`, once its sprites and glyphs have been drawn; or, given `timed`,
// leaves the timing to that.
void MeasureDemo(benchmark::State& state, const std::function<void()>& afterStep,
                 const std::function<void()>& timed = {}) {
    Engine engine;
    TypefaceMetrics::Install();
    RegisterContent();
    Service<SceneManager>().LoadImmediate(PlatformDemo::SceneName);
    const auto frame = [&] {
        engine.Step(1.0 / 60);
        afterStep();
    };
    frame();
    if (timed)
        return timed();
    for (auto _ : state)
        frame();
}

void FrameWithoutRendering(benchmark::State& state) {
    MeasureDemo(state, [] {});
}

// What a window with a graphics card leaves to the processor: the draw list, made in the buffers of the frame before.
void FrameWithDrawList(benchmark::State& state) {
    ScreenView view;
    MeasureDemo(state, [&] { benchmark::DoNotOptimize(view.Update()); });
}

void FrameOffscreen(benchmark::State& state) {
    SoftwareRenderer renderer;
    MeasureDemo(state, [&] { renderer.Draw(ViewOfScreen()); });
}

// A PNG file of the offscreen frame, as a screenshot writes it.
void EncodeFrameAsPng(benchmark::State& state) {
    SoftwareRenderer renderer;
    MeasureDemo(
        state, [] {},
        [&] {
            renderer.Draw(ViewOfScreen());
            const Texture frame = renderer.Picture().ToTexture();
            std::size_t bytes = 0;
            for (auto _ : state)
                bytes = EncodePng(frame).size();
            state.counters["bytes"] = static_cast<double>(bytes);
        });
}

BENCHMARK(FrameWithoutRendering)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeFrameAsPng)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv
