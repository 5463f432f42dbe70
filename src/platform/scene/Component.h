#pragma once

#include "platform/base/Object.h"
#include "platform/scene/MethodTable.h"
#include "platform/time/RoutineRunner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform {

class GameObject;
class RectTransform;
class Transform;

// A behaviour of a `GameObject`. Its constructor only sets fields; the object is known from `Awake` on.
// A clone is copy-constructed: hold other objects as `Ref`, and run-time state as `Transient`.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    RectTransform* GetRectTransform() const;

    // On the same object. Defined in GameObject.h.
    template <class T>
    T* GetComponent() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _live; }

    // Removes this component at the end of the frame, or now.
    void Destroy();
    void DestroyImmediate();

    // Calls a method from `DeclareMethods`; false when there is none of that name.
    bool CallMethod(std::string_view method, const std::string& argument = {});

    // Delayed calls in game time. They run on a later frame, also while the object is switched off. A repeat is due
    // at `delay` and every `interval` after it, and runs at most once a frame when `interval` is shorter than one.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float interval);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // The first step runs at once. The routine stops when the object is switched off or this component destroyed;
    // on an object that is off it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Whether this is one of the kinds that `drawn::All` lists, by its place there.
    bool IsOfKind(std::size_t kind) const { return (_kinds >> kind & 1) != 0; }

    // The properties worth showing in a dump of the object tree, such as `text="Play"`.
    virtual std::string Describe() const { return {}; }

protected:
    Component() = default;
    Component(const Component& source) : Object(source), _enabled(source._enabled) {}

    // Asked once per type. An override calls its base class's first.
    virtual void DeclareMethods(MethodTable&) const {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class SceneGraph;

    // Makes whichever of `Awake`, `OnEnable` and `OnDisable` the current flags call for.
    void SyncState();
    void NotifyDestroy();
    void Release();

    GameObject* _gameObject = nullptr;
    std::unique_ptr<Component> (*_clone)(const Component&) = nullptr;
    std::vector<RoutineHandle> _routines;
    std::uint16_t _kinds = 0;
    bool _enabled = true;
    bool _held = false; // Part of something still being built.
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
};

} // namespace qv::platform
