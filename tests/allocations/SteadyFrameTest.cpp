// This program replaces the global allocation functions, to count what a piece of code allocates. It is a program of
// its own so that no other test runs with them.

#include "app/demo/PlatformDemo.h"
#include "app/demo/PopupsDemo.h"
#include "app/demo/WidgetsDemo.h"
#include "core/records/QSession.h"
#include "core/scenes/SceneNames.h"
#include "platform/fonts/TypefaceMetrics.h"
#include "platform/render/SceneView.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Layouts.h"
#include "support/ClientHarness.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting = false;
std::atomic<long> allocations = 0;

void* Allocate(std::size_t size) noexcept {
    if (counting)
        ++allocations;
    return std::malloc(size ? size : 1);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    if (counting)
        ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

} // namespace

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = AllocateAligned(size, alignment))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace qv::test {
namespace {

using namespace platform;
using SteadyFrameTest = ClientHarness;

// Nests: an inner count is also part of the outer one.
long AllocationsOf(const std::function<void()>& action) {
    const bool outer = counting;
    const long before = allocations;
    counting = true;
    action();
    counting = outer;
    return allocations - before;
}

// What a frame does for layouts and texts: the layout pass, and the runs that the draw list is made of.
void LayOutAndShape(const std::vector<Text*>& texts) {
    Service<Layouts>().OnFrame(FramePhase::Layout);
    for (const Text* text : texts)
        text->Layout();
}

TEST_F(SteadyFrameTest, LayoutsAndTextsAllocateNothingWhileADemoSceneStandsStill) {
    for (const char* scene :
         {PlatformDemo::SceneName, WidgetsDemo::SceneName, WidgetsDemo::AudioMenuSceneName, PopupsDemo::SceneName}) {
        Service<SceneManager>().LoadImmediate(scene);
        Step(10);
        const auto texts = Service<SceneGraph>().FindComponents<Text>();
        ASSERT_FALSE(texts.empty()) << scene;
        LayOutAndShape(texts); // As the frames before would have, had they been drawn.
        Step();
        EXPECT_EQ(AllocationsOf([&] { LayOutAndShape(texts); }), 0) << scene;

        // The count sees a change: the changed text is shaped again, and its layout rebuilt.
        texts.front()->SetText(texts.front()->GetText() + " and more");
        EXPECT_GT(AllocationsOf([&] { LayOutAndShape(texts); }), 0) << scene;
        EXPECT_EQ(AllocationsOf([&] { LayOutAndShape(texts); }), 0) << scene;
    }
}

// Frames as a window makes them: the steps of the frame, then its draw list, in the buffers of the frame before.
class WholeFrameTest : public ClientHarness {
protected:
    static constexpr int Frames = 120;

    WholeFrameTest() { TypefaceMetrics::Install(); }

    // Those of `frames` frames that allocate anything.
    int FramesThatAllocate(int frames) {
        int allocating = 0;
        for (int i = 0; i < frames; ++i)
            allocating += AllocationsOf([&] {
                Step();
                View.Update();
            }) > 0;
        return allocating;
    }

    ScreenView View;
};

// A scene that stands still allocates nothing. A running timer and a ticker change a text and start a tween now and
// then, which allocates in those frames alone: the bound holds two of them a second, and fails for one in every frame.
TEST_F(WholeFrameTest, ADemoSceneAllocatesNothingButWhatItsTimersChange) {
    const struct {
        const char* Scene;
        int MostFramesThatAllocate;
    } scenes[] = {
        {PlatformDemo::SceneName, 0},
        {WidgetsDemo::SceneName, 6},
        {WidgetsDemo::AudioMenuSceneName, 0},
        {PopupsDemo::SceneName, 0},
    };
    for (const auto& [scene, most] : scenes) {
        Service<SceneManager>().LoadImmediate(scene);
        FramesThatAllocate(6 * 60); // Glyphs, blurs and buffers are made once; the probe of the servers gives up.
        ASSERT_GT(View.Update().Batches().size(), 0u) << scene;
        EXPECT_LE(FramesThatAllocate(Frames), most) << scene;
    }
}

// The user's countdown ticks once a second, and the table's own timers go on; between them nothing allocates.
TEST_F(WholeFrameTest, TheTableWaitingForTheUsersBidAllocatesOnlyInTheFramesOfItsTimers) {
    QSession session;
    session.UserId = "1";
    session.AccessToken = "token";
    Preferences().SetSession(session);
    Preferences().SetSingleplayerGameOptions("new");
    Preferences().SetSingleplayerEnabled(true);
    Service<SceneManager>().LoadImmediate(SceneNames::GamePlay);
    FramesThatAllocate(12 * 60); // The deal is laid out, and the first bids are made.
    ASSERT_GT(View.Update().Batches().size(), 0u);
    EXPECT_LE(FramesThatAllocate(Frames), 6);
}

} // namespace
} // namespace qv::test
