#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/DrawnKinds.h"
#include "platform/scene/RectTransform.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform {

// A node of the scene tree with its components. The scene owns it; hold it as `Ref<GameObject>`.
class GameObject final : public Object {
public:
    // An active object, last among the children of `parent` or among the scene's roots.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    // The same with a `RectTransform`, for everything on a canvas.
    static GameObject& CreateRect(std::string name, GameObject* parent = nullptr);

    // The object at a path from the scene's roots ("Canvas/Menu/Play"), active or not.
    static GameObject* FindInScene(std::string_view path);

    // Copies this subtree with its names, local poses and active flags. The copy wakes once all of it stands.
    GameObject& Clone(GameObject* parent = nullptr) const;

    // Destroys this subtree at the end of the frame in which `delay` runs out, or now.
    void Destroy(float delay = 0);
    void DestroyImmediate();

    // Has effect on a root object; its children go with it.
    void KeepAcrossScenes() { _kept = true; }
    bool IsKeptAcrossScenes() const { return _parent ? _parent->IsKeptAcrossScenes() : _kept; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    std::string Path() const;

    bool ActiveSelf() const { return _active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }

    // Makes this the last child of `parent` (null: a root). With `keepWorldPose` it stays where it is; without, it
    // keeps its local values and so takes the new parent's space.
    void SetParent(GameObject* parent, bool keepWorldPose = true);

    // Iterate over a copy when the loop moves, adds or immediately destroys children.
    const std::vector<GameObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    bool IsInSubtreeOf(const GameObject& ancestor) const;

    // The descendant at a path ("Bot/Card/2-sided"), active or not.
    GameObject* Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Transform& GetTransform() const { return static_cast<Transform&>(*_components.front()); }

    // Null unless the object was made by `CreateRect`.
    RectTransform* GetRectTransform() const { return _rect; }

    // On an active object the component wakes before this returns, except inside a builder or a `BuildScope`.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(
            Attach(std::make_unique<T>(std::forward<Args>(args)...), ClonerOf<T>(), drawn::MaskOf<T>));
    }

    // `T` may be a base class or an interface in all the lookups.
    template <class T>
    T* GetComponent() const {
        if constexpr (drawn::IndexOf<T> >= 0)
            return static_cast<T*>(_drawn[drawn::IndexOf<T>]);
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        AppendComponents(matches);
        return matches;
    }

    // This object's, then its descendants', depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (const GameObject* object : Subtree(includeInactive))
            object->AppendComponents(matches);
        return matches;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        const auto matches = GetComponentsInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

    // This object's or the nearest ancestor's.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    // Calls `method` on every component that declares it; nothing happens on an object that is off.
    void SendMessage(std::string_view method, const std::string& argument = {});

private:
    friend class Component;
    friend class SceneGraph;

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject() = default;
    GameObject(const GameObject& source);

    template <class T>
    static Cloner ClonerOf() {
        if constexpr (std::is_copy_constructible_v<T>)
            return [](const Component& source) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(source));
            };
        else
            return nullptr;
    }

    template <class T>
    void AppendComponents(std::vector<T*>& matches) const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
    }

    static GameObject& Place(std::unique_ptr<GameObject> object, GameObject* parent);
    static GameObject* FindAmong(const std::vector<GameObject*>& objects, std::string_view path);

    GameObject& CopyAlone(GameObject* parent) const;
    Component& Attach(std::unique_ptr<Component> component, Cloner clone, std::uint16_t kinds);
    void Detach(Component& component);
    std::vector<const GameObject*> Subtree(bool includeInactive) const;
    std::vector<GameObject*>& Siblings() const;
    void SyncSubtree();
    void Release();

    std::string _name;
    std::string _tag;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components; // The transform is first.
    std::array<Component*, drawn::All::Count> _drawn{};   // The first component of each of those kinds.
    RectTransform* _rect = nullptr;
    bool _active = true;
    bool _kept = false;
    bool _dying = false;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

} // namespace qv::platform
