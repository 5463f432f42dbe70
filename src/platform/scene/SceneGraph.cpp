/*
 * Owns the scene's objects and drives their components through the frame. Components created while
 * a `BuildScope` is open wait in `_held`; others are synced at once. `StartNewComponents` gives
 * each live component its `Start`, and the update passes call only started ones. Destroyed objects
 * and components gather in `_buried` until `FreeDestroyed`, so the loops here can go on over
 * pointers to them.
 */
#include "platform/scene/SceneGraph.h"

#include "platform/Engine.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace qv::platform {

// Being off, it keeps what is put under it from waking. It is taken out of `_roots`, so scene
// searches miss it and `Shutdown` must destroy it separately.
GameObject& SceneGraph::TemplateRoot() {
    if (!_templateRoot) {
        _templateRoot = GameObject::Create("Templates");
        _templateRoot->SetActive(false);
        std::erase(_roots, _templateRoot.Get());
    }
    return *_templateRoot;
}

GameObject& SceneGraph::Adopt(std::unique_ptr<GameObject> object) {
    GameObject& adopted = *object;
    _objects.emplace(&adopted, std::move(object));
    return adopted;
}

void SceneGraph::WakeOrHold(Component& component) {
    component._held = _buildDepth > 0;
    if (component._held)
        _held.emplace_back(component);
    else
        component.SyncState();
}

void SceneGraph::DestroyLater(GameObject& object, float delay) {
    _doomed.push_back({.WholeObject = object, .Due = Service<Clock>().Time() + delay});
}

void SceneGraph::DestroyLater(Component& component) {
    _doomed.push_back({.SingleComponent = component});
}

void SceneGraph::Bury(GameObject& object) {
    _buried.push_back(std::move(_objects.extract(&object).mapped()));
}

void SceneGraph::Bury(std::unique_ptr<Component> component) {
    _buried.push_back(std::move(component));
}

void SceneGraph::StartNewComponents() {
    // Again until nothing starts: one `Start` may wake or enable other components.
    for (bool started = true; started;) {
        started = false;
        // By index, which stays valid if a callback makes `_awake` grow.
        for (std::size_t i = 0; i < _awake.size(); ++i) {
            if (Component& component = *_awake[i]; component._live && !component._started) {
                // Marked before the call, so that a nested pass cannot start it twice.
                started = component._started = true;
                component.Start();
            }
        }
    }
}

void SceneGraph::ForEachStarted(void (Component::*callback)()) {
    for (std::size_t i = 0; i < _awake.size(); ++i)
        if (Component& component = *_awake[i]; component._live && component._started)
            (component.*callback)();
}

void SceneGraph::Update() {
    ForEachStarted(&Component::Update);
}

void SceneGraph::LateUpdate() {
    ForEachStarted(&Component::LateUpdate);
}

void SceneGraph::DestroyDue() {
    const double now = Service<Clock>().Time();
    std::vector<Doomed> later;
    for (std::size_t i = 0; i < _doomed.size(); ++i) { // `OnDestroy` may add more.
        // A copy, since an addition may move the vector's elements. Additions are handled in this
        // same pass.
        const Doomed doomed = _doomed[i];
        // An entry whose target is already gone matches no branch and is dropped.
        if (doomed.SingleComponent)
            doomed.SingleComponent->DestroyImmediate();
        else if (doomed.WholeObject && Clock::Reached(now, doomed.Due))
            doomed.WholeObject->DestroyImmediate();
        else if (doomed.WholeObject)
            later.push_back(doomed);
    }
    _doomed = std::move(later);
}

void SceneGraph::FreeDestroyed() {
    Service<RoutineRunner>().Sweep(); // First, because a routine's locals may refer to its owner.
    if (_buried.empty())
        return;
    // Must precede the freeing below, or `_awake` would keep dangling pointers.
    std::erase_if(_awake, [](const Component* component) { return component->IsDestroyed(); });
    std::exchange(_buried, {});
}

template <class Action>
void SceneGraph::ForEachOnActiveObject(Action action) {
    // The count is fixed first, so components that join during the callbacks are not told.
    // Disabled components on active objects are.
    for (std::size_t i = 0, count = _awake.size(); i < count; ++i)
        if (Component& component = *_awake[i]; !component._dying && component._gameObject->ActiveInHierarchy())
            action(component);
}

void SceneGraph::NotifyPause(bool paused) {
    ForEachOnActiveObject([&](Component& component) { component.OnApplicationPause(paused); });
}

void SceneGraph::NotifyFocus(bool focused) {
    ForEachOnActiveObject([&](Component& component) { component.OnApplicationFocus(focused); });
}

void SceneGraph::Shutdown() {
    ForEachOnActiveObject([](Component& component) { component.OnApplicationQuit(); });

    // Kept objects go last, so that the scene's components still find the managers.
    while (!_roots.empty()) {
        // Searched afresh each time, because the callbacks may change the roots.
        const auto ofScene = std::ranges::find(_roots, false, &GameObject::IsKeptAcrossScenes);
        (ofScene != _roots.end() ? *ofScene : _roots.back())->DestroyImmediate();
    }
    if (_templateRoot)
        _templateRoot->DestroyImmediate();
    FreeDestroyed();
}

BuildScope::BuildScope() {
    ++Service<SceneGraph>()._buildDepth;
}

BuildScope::~BuildScope() {
    auto& graph = Service<SceneGraph>();
    if (--graph._buildDepth == 0)
        graph.WakeHeld();
}

void SceneGraph::WakeHeld() {
    // Taken out first, so anything held during the callbacks goes into a new list.
    const auto held = std::exchange(_held, {});
    for (Component* component : held)
        if (component)
            component->_held = false;
    // A second pass, so that no callback meets a group member still marked as held. The null check
    // skips those destroyed meanwhile.
    for (Component* component : held)
        if (component)
            component->SyncState();
}

} // namespace qv::platform
