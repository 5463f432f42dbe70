#pragma once

#include "platform/time/Routine.h"

#include <memory>
#include <vector>

namespace qv::platform {

namespace detail {
struct RunningRoutine;
}

// A started routine. An empty handle, or one whose routine has ended, does nothing.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop() const;

private:
    friend class RoutineRunner;

    std::weak_ptr<detail::RunningRoutine> _routine;
};

// Resumes the routines behind `Component::StartRoutine`, in the order they were started.
class RoutineRunner {
public:
    // The routine takes no step yet, so that its owner can note the handle first.
    RoutineHandle Add(Routine routine);
    void TakeFirstStep(const RoutineHandle& handle);
    void ResumeDue(bool endOfFrame);

    // Frees the routines that have ended or were stopped.
    void Sweep();

private:
    std::vector<std::shared_ptr<detail::RunningRoutine>> _routines;
    std::vector<std::shared_ptr<detail::RunningRoutine>> _sweeping; // Only inside `Sweep`.
};

} // namespace qv::platform
