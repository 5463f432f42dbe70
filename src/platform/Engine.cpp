/*
 * Runs the frame loop and owns the services of one run. Step works in a fixed order: clock, posted
 * actions, then the phases with updates, delayed calls and routines between them, and last
 * destruction and scene loads. `_services` keeps creation order for ticking and teardown, while
 * `_slots` finds a service by its type.
 */
#include "platform/Engine.h"

#include "platform/base/Log.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/RoutineRunner.h"

#include <cstdlib>

namespace qv::platform {

namespace {

Engine* current = nullptr;

void Require(bool condition, std::string_view message) {
    if (!condition) {
        Log::Error(message);
        std::abort();
    }
}

} // namespace

Engine::Engine() {
    Require(!current, "A second engine was created while the first still runs");
    current = this;
    // Made first, so they outlive every other service.
    Get<Clock>();
    Get<DelayedCalls>();
    Get<RoutineRunner>();
    Get<SceneGraph>();
}

Engine::~Engine() {
    // The scene goes first, while the services its components may call still exist.
    Get<SceneGraph>().Shutdown();
    _posted.clear();
    while (!_services.empty()) {
        // Newest first, so a service can still reach older ones in its destructor. Its own slot is
        // already null by then, as `last` dies at the end of the block.
        const Owned last = std::move(_services.back());
        _services.pop_back();
        _slots[last.Slot] = nullptr;
    }
    current = nullptr;
}

Engine& Engine::Current() {
    Require(current, "The platform was used while no engine runs");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Step(double seconds) {
    auto& graph = Get<SceneGraph>();
    auto& routines = Get<RoutineRunner>();

    Get<Clock>().Advance(seconds);
    graph.StartNewComponents();
    // The queue is emptied before the loop, so an action that posts another does not disturb the
    // iteration; the new one runs next frame.
    for (const auto& action : std::exchange(_posted, {}))
        action();
    RunPhase(FramePhase::Poll);
    RunPhase(FramePhase::Input);

    graph.StartNewComponents();
    graph.Update();
    Get<DelayedCalls>().RunDue();
    routines.ResumeDue(false);
    RunPhase(FramePhase::Animate);

    graph.StartNewComponents();
    graph.LateUpdate();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Render);

    routines.ResumeDue(true);
    graph.DestroyDue();
    Get<SceneManager>().FinishLoad();
    graph.FreeDestroyed();
}

void Engine::Post(std::function<void()> action) {
    _posted.push_back(std::move(action));
}

void Engine::SetPaused(bool paused) {
    Get<SceneGraph>().NotifyPause(paused);
}

void Engine::SetFocused(bool focused) {
    Get<SceneGraph>().NotifyFocus(focused);
}

std::size_t Engine::NextSlot() {
    // Numbers are shared by the whole process, because SlotOf remembers them across engines.
    static std::size_t next = 0;
    return next++;
}

void Engine::Adopt(std::size_t slot, void* service, Owned owned) {
    // A replaced service stops ticking but keeps its entry, so references handed out earlier stay
    // valid.
    for (Owned& other : _services)
        if (other.Slot == slot)
            other.Ticking = nullptr;
    if (slot >= _slots.size())
        _slots.resize(slot + 1);
    _slots[slot] = service;
    owned.Slot = slot;
    _services.push_back(std::move(owned));
}

void Engine::RunPhase(FramePhase phase) {
    // The index and the fresh size matter: creating a service may reallocate the vector, and the
    // newcomer still gets this phase.
    for (std::size_t i = 0; i < _services.size(); ++i) // A service may create others.
        if (FrameService* service = _services[i].Ticking)
            service->OnFrame(phase);
}

} // namespace qv::platform
