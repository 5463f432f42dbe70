/*
 * Switches between scenes in two steps. A request records the index of the wanted scene and a
 * shared load record; `FinishLoad` later clears the old roots, runs the builder and raises
 * `SceneLoaded`. The other two ways to load go through `LoadAsync` and then move its progress
 * ahead, so one path does every switch.
 */
#include "platform/scene/SceneManager.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneGraph.h"

#include <algorithm>

namespace qv::platform {

namespace {
constexpr float ReadyToSwitch = 0.9f;
}

void SceneManager::Register(std::string name, std::function<void()> builder) {
    if (const int index = IndexOf(name); index >= 0)
        _scenes[index].Build = std::move(builder);
    else
        _scenes.push_back({std::move(name), std::move(builder)});
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> names;
    for (const Scene& scene : _scenes)
        names.push_back(scene.Name);
    return names;
}

int SceneManager::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Scene::Name);
    return found == _scenes.end() ? -1 : static_cast<int>(found - _scenes.begin());
}

bool SceneManager::Load(std::string_view name) {
    const auto load = LoadAsync(name);
    if (load)
        load->Progress = ReadyToSwitch;
    return load != nullptr;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("There is no scene named '" + std::string(name) + "'");
        return nullptr;
    }
    // Marked done so that a routine waiting on the replaced load does not wait for ever.
    if (_pending)
        _pending->IsDone = true;
    _pendingIndex = index;
    return _pending = std::make_shared<SceneLoad>();
}

bool SceneManager::LoadImmediate(std::string_view name) {
    if (!Load(name))
        return false;
    FinishLoad();
    return true;
}

void SceneManager::FinishLoad() {
    if (!_pending)
        return;
    // The exchange tests the old progress and leaves 0.9 behind. A load from `LoadAsync` starts at
    // 0, so the first call only raises it and the second may switch; `Load` has set 0.9 already
    // and passes at once.
    if (std::exchange(_pending->Progress, ReadyToSwitch) < ReadyToSwitch || !_pending->AllowSceneActivation)
        return;

    // Taken out first: the components of either scene may ask for another load.
    const auto load = std::exchange(_pending, nullptr);
    const int index = _pendingIndex;
    // A copy, since the builder may register scenes, and growing `_scenes` would move the function
    // that is running.
    const Scene scene = _scenes[index];

    const auto& roots = Service<SceneGraph>().Roots();
    for (auto root = roots.begin(); root != roots.end();) {
        if ((*root)->IsKeptAcrossScenes()) {
            ++root;
        } else {
            (*root)->DestroyImmediate();
            root = roots.begin(); // Its callbacks may have moved other objects to the root.
        }
    }

    _current = index;
    {
        // The inner block ends the build scope before the event, so listeners find the components
        // awake.
        const BuildScope building;
        scene.Build();
    }
    load->Progress = 1;
    load->IsDone = true;
    SceneLoaded.Raise(scene.Name);
}

} // namespace qv::platform
