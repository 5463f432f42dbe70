#pragma once

#include "platform/base/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform {

// A load in the background. A routine follows it with `co_await WaitUntil([&] { return load->IsDone; })`.
struct SceneLoad {
    float Progress = 0; // 0.9 when only the switch is left, 1 when done.
    bool IsDone = false;
    bool AllowSceneActivation = true; // While false, the load rests at 0.9.
};

// Scenes are builders registered by name. A load destroys every root object that is not kept across scenes, then
// runs the builder. A load asked for while another is pending replaces it; the replaced one reads as done.
class SceneManager {
public:
    // Raised with the scene's name, after its components' `Awake` and `OnEnable` and before their `Start`.
    Event<const std::string&> SceneLoaded;

    // The build index is the order of registration. A name registered again keeps its index.
    void Register(std::string name, std::function<void()> builder);
    bool Has(std::string_view name) const { return IndexOf(name) >= 0; }
    std::vector<std::string> Names() const;

    // Switches at the end of the frame. False, with an error in the log, for an unknown name.
    bool Load(std::string_view name);

    // Switches no earlier than the end of the next frame. Null for an unknown name.
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

    // Switches now: for the first scene, before the frame loop runs.
    bool LoadImmediate(std::string_view name);

    // Empty and -1 before the first load.
    std::string CurrentName() const { return _current < 0 ? std::string() : _scenes[_current].Name; }
    int CurrentBuildIndex() const { return _current; }

private:
    friend class Engine;

    struct Scene {
        std::string Name;
        std::function<void()> Build;
    };

    int IndexOf(std::string_view name) const;
    void FinishLoad();

    std::vector<Scene> _scenes;
    int _current = -1;
    int _pendingIndex = -1;
    std::shared_ptr<SceneLoad> _pending;
};

} // namespace qv::platform
