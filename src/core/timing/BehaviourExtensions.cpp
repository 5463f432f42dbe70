/*
 * Wraps an action in a coroutine that waits first; delay and action are passed by value because
 * the coroutine outlives the call.
 */
#include "core/timing/BehaviourExtensions.h"

namespace qv {

using namespace platform;

namespace {

Routine WaitAndDo(float delay, std::function<void()> action) {
    co_await WaitForSeconds(delay);
    if (action)
        action();
}

} // namespace

RoutineHandle BehaviourExtensions::RunDelayed(Component& owner, std::function<void()> action, float delay) {
    return owner.StartRoutine(WaitAndDo(delay, std::move(action)));
}

} // namespace qv
