// This program replaces the global allocation functions, to count what a piece of code allocates. It is a program of
// its own so that no other test runs with them.

#include "app/demo/PlatformDemo.h"
#include "app/demo/PopupsDemo.h"
#include "app/demo/WidgetsDemo.h"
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

long AllocationsOf(const std::function<void()>& action) {
    allocations = 0;
    counting = true;
    action();
    counting = false;
    return allocations;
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

} // namespace
} // namespace qv::test
