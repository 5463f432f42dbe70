/*
 * Builds, copies, rearranges and takes apart the scene tree. New objects go through `Place`, which
 * gives ownership to the `SceneGraph` and leaves plain pointers in the parent's children or the
 * scene's roots; components go through `Attach`, which wakes them or holds them back. A change of
 * parent or active flag ends in `SyncSubtree`, so that components follow the new state.
 * Destruction runs the callbacks first, then unlinks the subtree, and `Release` hands the memory
 * to the graph, which keeps it until `FreeDestroyed`. Pointers held further up the call stack
 * therefore survive a callback that destroys their object.
 */
#include "platform/scene/GameObject.h"

#include "platform/Engine.h"
#include "platform/base/CloneScope.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/SceneGraph.h"

#include <algorithm>
#include <span>
#include <unordered_map>

namespace qv::platform {

// Takes over no parent, children, components or `_kept`; `CopyAlone` adds the components and
// `Place` the parent. A clone of a kept object is thus not kept by itself.
GameObject::GameObject(const GameObject& source)
    : Object(source), _name(source._name), _tag(source._tag), _active(source._active) {}

// `_parent` must be set before `Siblings` is asked, as it decides which list that returns. A
// destroyed parent counts as none, and the object becomes a root.
GameObject& GameObject::Place(std::unique_ptr<GameObject> object, GameObject* parent) {
    auto& graph = Service<SceneGraph>();
    graph.NoteReshaped();
    GameObject& placed = graph.Adopt(std::move(object));
    placed._parent = parent && !parent->IsDestroyed() ? parent : nullptr;
    placed.Siblings().push_back(&placed);
    return placed;
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    GameObject& object = Place(std::unique_ptr<GameObject>(new GameObject), parent);
    object._name = std::move(name);
    // Must be the first component added, because `GetTransform` casts the front one without a
    // check.
    object.AddComponent<Transform>();
    return object;
}

GameObject& GameObject::CreateRect(std::string name, GameObject* parent) {
    GameObject& object = Place(std::unique_ptr<GameObject>(new GameObject), parent);
    object._name = std::move(name);
    object._rect = &object.AddComponent<RectTransform>();
    return object;
}

GameObject* GameObject::FindInScene(std::string_view path) {
    return FindAmong(Service<SceneGraph>().Roots(), path);
}

GameObject* GameObject::Find(std::string_view path) const {
    return FindAmong(_children, path);
}

// Matches the first part of the path here and the rest below each match. Namesakes are tried in
// turn: if two siblings are called "A" and only the second has a child "B", "A/B" still finds it.
GameObject* GameObject::FindAmong(const std::vector<GameObject*>& objects, std::string_view path) {
    const auto slash = path.find('/');
    for (GameObject* object : objects) {
        if (object->_name != path.substr(0, slash))
            continue;
        if (GameObject* found = slash == path.npos ? object : object->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

GameObject& GameObject::Clone(GameObject* parent) const {
    // Declared before `cloning` and so destroyed after it: the copies wake when the clone scope
    // has already ended, or later if an outer `BuildScope` is open.
    const BuildScope building;
    CloneScope cloning;
    const auto sources = Subtree(true);
    for (const GameObject* object : sources) {
        cloning.Add(*object);
        for (const auto& component : object->_components)
            cloning.Add(*component);
    }

    // Parents come before their children, and the list was taken first: `parent` may lie inside this subtree.
    std::unordered_map<const GameObject*, GameObject*> copies{{_parent, parent}};
    // The map starts with this object's own parent leading to `parent`, so the top needs no
    // special case. For A with a child B, A is copied under `parent`, then B under the copy of A.
    for (const GameObject* source : sources)
        copies[source] = &source->CopyAlone(copies.at(source->_parent));
    return *copies.at(this);
}

// Copies one object without its children. Components keep their order, which leaves the transform
// in front; one whose type has no copy constructor has a null `_clone` and is logged and left out.
GameObject& GameObject::CopyAlone(GameObject* parent) const {
    GameObject& copy = Place(std::unique_ptr<GameObject>(new GameObject(*this)), parent);
    for (const auto& component : _components) {
        if (component->_clone)
            copy.Attach(component->_clone(*component), component->_clone, component->_kinds);
        else
            Log::Error(TypeName(typeid(*component)) + " cannot be copied and is missing on the clone of " + Path());
    }
    // The copy constructor leaves `_rect` null, since the source's pointer would lead to the wrong
    // object.
    copy._rect = copy.GetComponent<RectTransform>();
    return copy;
}

void GameObject::Destroy(float delay) {
    Service<SceneGraph>().DestroyLater(*this, delay);
}

void GameObject::DestroyImmediate() {
    if (std::exchange(_dying, true))
        return;
    // `_dying` already makes `ActiveInHierarchy` false for the whole subtree, so live components
    // are switched off here, ahead of the destroy callbacks.
    SyncSubtree();

    // Callbacks may add to the subtree or move parts of it out; what is in it afterwards is what goes.
    for (bool notified = true; notified;) {
        notified = false;
        for (Component* component : GetComponentsInChildren<Component>(true)) {
            // The list was taken before these callbacks ran, so a component's object may have
            // moved elsewhere since. The outer loop ends after a pass that finds nothing awake,
            // and so relies on `NotifyDestroy` clearing `_awake`.
            if (component->_awake && component->_gameObject->IsInSubtreeOf(*this)) {
                component->NotifyDestroy();
                notified = true;
            }
        }
    }
    if (IsDestroyed()) // A callback destroyed an ancestor.
        return;

    // In this order, because without `_parent` the call to `Siblings` would return the roots.
    std::erase(Siblings(), this);
    _parent = nullptr;
    Release();
    Service<SceneGraph>().NoteReshaped();
}

// Marks the descendants as dying too, which until now only followed from their ancestor. `Bury`
// moves the owning pointer without freeing, so `this` is still valid when it returns.
void GameObject::Release() {
    _dying = true;
    for (const auto& component : _components) {
        component->_dying = true;
        component->Release();
    }
    for (GameObject* child : _children)
        child->Release();
    Invalidate();
    Service<SceneGraph>().Bury(*this);
}

std::string GameObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

// One ancestor that is off or dying is enough to make this false, whatever the object's own flag
// says.
bool GameObject::ActiveInHierarchy() const {
    return _active && !_dying && (!_parent || _parent->ActiveInHierarchy());
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active) {
        Service<SceneGraph>().NoteReshaped();
        SyncSubtree();
    }
}

// Naming the current parent changes nothing, not even the order among the siblings. A parent from
// within this subtree is refused, as it would close a loop that the recursive walks never leave.
void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (parent == _parent || _dying)
        return;
    if (parent && (parent->IsDestroyed() || parent->IsInSubtreeOf(*this))) {
        Log::Error("'" + Path() + "' cannot become a child of '" + parent->Path() + "'");
        return;
    }

    // Read before the relinking, because world values and a stretched size depend on the old
    // parent.
    Transform& transform = GetTransform();
    const bool wasActive = ActiveInHierarchy();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.WorldScale();
    const Vector2 size = _rect ? _rect->Size() : Vector2{};

    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    Service<SceneGraph>().NoteReshaped();

    if (keepWorldPose) {
        // With stretched anchors the size follows the parent. At a `SizeDelta` of -100, a width of
        // 300 in a parent of 400 would become 400 in one of 500; `SetSize` brings it back to 300
        // by making the delta -200.
        if (_rect)
            _rect->SetSize(size);
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetWorldScale(scale);
    }
    // Comes after the pose is restored, so callbacks see the object where it will stay.
    if (wasActive != ActiveInHierarchy())
        SyncSubtree();
}

GameObject* GameObject::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index] : nullptr;
}

bool GameObject::IsInSubtreeOf(const GameObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInSubtreeOf(ancestor));
}

int GameObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) > 0) {
        // The index counts without the object itself: moving A to 2 in A, B, C, D gives B, C, A,
        // D. Clamping after the removal lets `SetAsLastSibling` pass the full count.
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
        Service<SceneGraph>().NoteReshaped();
    }
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void GameObject::SendMessage(std::string_view method, const std::string& argument) {
    if (!ActiveInHierarchy())
        return;
    // A copy, as the calls may add or remove components: on the stack for the usual few.
    constexpr std::size_t few = 16;
    std::array<Component*, few> onStack;
    std::vector<Component*> many;
    std::span<Component*> components;
    if (_components.size() <= few) {
        std::ranges::transform(_components, onStack.begin(), &std::unique_ptr<Component>::get);
        components = std::span(onStack).first(_components.size());
    } else {
        many = GetComponents<Component>();
        components = many;
    }
    // A component destroyed by an earlier call is skipped; its memory still stands, so asking it
    // is valid. The active state was checked once, so the rest are called even if one call
    // switches the object off.
    for (Component* component : components)
        if (!component->IsDestroyed())
            component->CallMethod(method, argument);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, Cloner clone, std::uint16_t kinds) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._gameObject = this;
    attached._clone = clone;
    attached._kinds = kinds;
    // Only an empty place is filled, so the earliest component of a kind stays the one found. This
    // and the fields above must be set before `WakeOrHold`, which may run callbacks that use them.
    for (std::size_t kind = 0; kind < _drawn.size(); ++kind)
        if (!_drawn[kind] && attached.IsOfKind(kind))
            _drawn[kind] = &attached;
    auto& graph = Service<SceneGraph>();
    graph.NoteReshaped();
    graph.WakeOrHold(attached);
    return attached;
}

// `component` must belong to this object, as the search result is used unchecked.
void GameObject::Detach(Component& component) {
    const auto found = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    auto& graph = Service<SceneGraph>();
    graph.NoteReshaped();
    // Moved out before the `erase`, which would otherwise free the component at once.
    graph.Bury(std::move(*found));
    _components.erase(found);
    for (std::size_t kind = 0; kind < _drawn.size(); ++kind) {
        if (_drawn[kind] != &component)
            continue;
        // The next one in order of adding takes the vacant place, so `GetComponent` still finds
        // the first of its kind.
        const auto next = std::ranges::find_if(_components, [&](const auto& each) { return each->IsOfKind(kind); });
        _drawn[kind] = next == _components.end() ? nullptr : next->get();
    }
}

std::vector<const GameObject*> GameObject::Subtree(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    for (std::vector<const GameObject*> stack{this}; !stack.empty();) {
        const GameObject* object = objects.emplace_back(stack.back());
        stack.pop_back();
        // Pushed in reverse so that the first child is popped first: A with children B and C gives
        // A, B, all below B, then C. A child that is off drops its whole branch, but the starting
        // object is listed even when off.
        std::copy_if(object->_children.rbegin(), object->_children.rend(), std::back_inserter(stack),
                     [&](const GameObject* child) { return includeInactive || child->_active; });
    }
    return objects;
}

std::vector<GameObject*>& GameObject::Siblings() const {
    return _parent ? _parent->_children : Service<SceneGraph>()._roots;
}

// Callbacks may change the tree, but memory is only freed at the end of the frame.
void GameObject::SyncSubtree() {
    // The list is complete before the first callback; components added by one are handled by
    // `WakeOrHold` instead.
    for (Component* component : GetComponentsInChildren<Component>(true))
        component->SyncState();
}

} // namespace qv::platform
