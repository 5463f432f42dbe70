#include "platform/time/RoutineRunner.h"

namespace qv::platform {

// Stopping only sets the flag, because a routine may stop itself in the middle of a step.
struct detail::RunningRoutine {
    Routine Body;
    bool Stopped = false;

    bool IsRunning() const { return !Stopped && !Body.IsDone(); }
    void Advance(bool endOfFrame) {
        Body.Advance(endOfFrame, [this] { return !Stopped; });
    }
};

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock())
        routine->Stopped = true;
}

RoutineHandle RoutineRunner::Add(Routine routine) {
    _routines.push_back(std::make_shared<detail::RunningRoutine>(detail::RunningRoutine{std::move(routine)}));
    RoutineHandle handle;
    handle._routine = _routines.back();
    return handle;
}

void RoutineRunner::TakeFirstStep(const RoutineHandle& handle) {
    if (const auto routine = handle._routine.lock())
        routine->Advance(false);
}

void RoutineRunner::ResumeDue(bool endOfFrame) {
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i)
        _routines[i]->Advance(endOfFrame);
}

void RoutineRunner::Sweep() {
    // Freeing a routine runs the destructors of its locals, which may start another. Both lists keep their room.
    _sweeping.swap(_routines);
    for (auto& routine : _sweeping)
        if (routine->IsRunning())
            _routines.push_back(std::move(routine));
    _sweeping.clear();
}

} // namespace qv::platform
