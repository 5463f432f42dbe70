#pragma once

#include "platform/scene/GameObject.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qv::platform {

// Owns every object and makes the per-frame life-cycle calls, in the order in which the components woke.
class SceneGraph {
public:
    const std::vector<GameObject*>& Roots() const { return _roots; }

    // Every `T` in the scene, in tree order.
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (const GameObject* root : _roots)
            if (includeInactive || root->ActiveSelf())
                for (T* match : root->GetComponentsInChildren<T>(includeInactive))
                    matches.push_back(match);
        return matches;
    }

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        const auto matches = FindComponents<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

    // The parent of templates: it is outside the scene and always off, so nothing under it wakes.
    GameObject& TemplateRoot();

    // Changes whenever an object is made, moved, reordered, switched on or off or destroyed, or a component is
    // added, enabled, disabled or removed. Values and fields do not count.
    std::uint64_t ShapeVersion() const { return _shapeVersion; }

private:
    friend class BuildScope;
    friend class Component;
    friend class Engine;
    friend class GameObject;

    struct Doomed {
        Ref<GameObject> WholeObject;
        Ref<Component> SingleComponent;
        double Due = 0;
    };

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    void WakeOrHold(Component& component);
    void WakeHeld();
    void AddAwake(Component& component) { _awake.push_back(&component); }
    void NoteReshaped() { ++_shapeVersion; }
    void DestroyLater(GameObject& object, float delay);
    void DestroyLater(Component& component);
    void Bury(GameObject& object);
    void Bury(std::unique_ptr<Component> component);

    void StartNewComponents();
    void Update();
    void LateUpdate();
    void DestroyDue();
    void FreeDestroyed();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void Shutdown();

    template <class Action>
    void ForEachOnActiveObject(Action action);
    void ForEachStarted(void (Component::*callback)());

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    std::vector<Component*> _awake;
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Object>> _buried;
    std::vector<Ref<Component>> _held;
    int _buildDepth = 0;
    std::uint64_t _shapeVersion = 0;
    Ref<GameObject> _templateRoot;
};

// Components added while one lives wake when the outermost one ends, in the order they were added, so that `Awake`
// finds their fields set and their references wired. Scene builders run inside one.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();
};

} // namespace qv::platform
