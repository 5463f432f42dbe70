#pragma once

#include "core/debug/QDebug.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/SceneGraph.h"

#include <mutex>
#include <string>

namespace qv {

// Base of a component `T` of which there is one for the whole run. `T::FullName`, if there is one, names it in the
// log and on its object.
template <class T>
class Singleton : public platform::Component {
public:
    // Finds the instance in the scene or creates it. Null, with a warning, once it has been destroyed.
    static T* Instance() {
        auto& state = platform::Service<State>();
        const std::scoped_lock lock(state.Lock);
        if (!state.Instance && state.HasExisted) {
            platform::Log::Warning("[Singleton] Instance '" + TypeName() +
                                   "' already destroyed on application quit. Won't create again - returning null.");
        } else if (!state.Instance) {
            FindOrCreate(state);
        }
        return state.Instance;
    }

    // The instance if `Instance` has given it and it still lives. Creates and logs nothing: for shutdown paths.
    static T* Existing() {
        const State* state = platform::Engine::Exists() ? platform::Engine::Current().Find<State>() : nullptr;
        return state ? state->Instance.Get() : nullptr;
    }

private:
    struct State {
        std::recursive_mutex Lock;
        platform::Ref<T> Instance;
        bool HasExisted = false;
    };

    static std::string TypeName() {
        if constexpr (requires { T::FullName; })
            return std::string(T::FullName);
        else
            return platform::TypeName(typeid(T));
    }

    static void FindOrCreate(State& state) {
        const auto found = platform::Service<platform::SceneGraph>().FindComponents<T>();
        state.Instance = found.empty() ? &Create() : found.front();
        state.HasExisted = true;

        const std::string& name = state.Instance->GetGameObject().Name();
        if (found.empty())
            QDebug::Log("[Singleton] An instance of " + TypeName() + " is needed in the scene, so '" + name +
                        "' was created and is kept across scene loads.");
        else if (found.size() == 1)
            QDebug::Log("[Singleton] Using instance already created: " + name);
        else
            QDebug::LogError("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                             "Reopening the scene might fix it.");
    }

    static T& Create() {
        auto& object = platform::GameObject::Create("(singleton) " + TypeName());
        object.KeepAcrossScenes();
        return object.template AddComponent<T>();
    }
};

} // namespace qv
