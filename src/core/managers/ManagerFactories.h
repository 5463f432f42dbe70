#pragma once

#include "core/managers/Manager.h"
#include "core/managers/ManagerId.h"
#include "core/timing/BehaviourExtensions.h"

#include <array>

namespace qv {

// Which class the registry creates for each manager. The core's own are known from the start; the application adds
// those of the layers above, and a test may put a fake in the place of any before the registry starts.
class ManagerFactories {
public:
    ManagerFactories();

    template <class T>
    void Register(ManagerId id) {
        _factories[static_cast<std::size_t>(id)] = [](const platform::Component& registry) -> Manager& {
            return BehaviourExtensions::GetOrAddComponent<T>(registry);
        };
    }

    // Takes the one that the registry's object already carries, if any. Null when no class is registered for `id`.
    Manager* AddTo(const platform::Component& registry, ManagerId id) const;

private:
    std::array<Manager& (*)(const platform::Component&), ManagerCount> _factories{};
};

} // namespace qv
