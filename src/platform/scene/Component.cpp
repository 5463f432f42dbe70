/*
 * Runs the life of a component: waking, switching on and off, routines, delayed calls and
 * destruction. `SyncState` compares what the component should be with what it was last told, and
 * calls `Awake`, `OnEnable` or `OnDisable` to close the gap. Changes to the enabled flag and
 * immediate destruction both go through it, so those calls keep their order.
 */
#include "platform/scene/Component.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneGraph.h"
#include "platform/time/DelayedCalls.h"

#include <typeindex>
#include <unordered_map>

namespace qv::platform {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

RectTransform* Component::GetRectTransform() const {
    return _gameObject->GetRectTransform();
}

void Component::SetEnabled(bool enabled) {
    // A component without an object merely stores the flag.
    if (std::exchange(_enabled, enabled) != enabled && _gameObject)
        Service<SceneGraph>().NoteReshaped();
    if (_gameObject)
        SyncState();
}

void Component::Destroy() {
    Service<SceneGraph>().DestroyLater(*this);
}

void Component::DestroyImmediate() {
    if (_dying)
        return;
    if (this == &GetTransform()) {
        Log::Error("The transform of '" + _gameObject->Name() + "' cannot be destroyed apart from its object");
        return;
    }
    // The order matters. Marking it as dying makes `SyncState` see it as inactive, so a live
    // component gets `OnDisable` before `OnDestroy`. Detaching comes last, and nothing here
    // touches the component afterwards.
    _dying = true;
    SyncState();
    NotifyDestroy();
    Release();
    _gameObject->Detach(*this);
}

bool Component::CallMethod(std::string_view method, const std::string& argument) {
    static std::unordered_map<std::type_index, MethodTable> tables;
    // The table belongs to the object's actual class, and is filled on the first call to any
    // instance of it.
    const auto [entry, isNew] = tables.try_emplace(typeid(*this));
    if (isNew)
        DeclareMethods(entry->second);
    const auto* found = entry->second.Find(method);
    if (found)
        (*found)(*this, argument);
    return found != nullptr;
}

void Component::Invoke(std::string_view method, float delay) {
    Service<DelayedCalls>().Schedule(*this, method, delay, std::nullopt);
}

void Component::InvokeRepeating(std::string_view method, float delay, float interval) {
    Service<DelayedCalls>().Schedule(*this, method, delay, interval);
}

void Component::CancelInvoke() {
    Service<DelayedCalls>().Cancel(*this, std::nullopt);
}

void Component::CancelInvoke(std::string_view method) {
    Service<DelayedCalls>().Cancel(*this, method);
}

bool Component::IsInvoking() const {
    return Service<DelayedCalls>().IsPending(*this, std::nullopt);
}

bool Component::IsInvoking(std::string_view method) const {
    return Service<DelayedCalls>().IsPending(*this, method);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_dying || !_gameObject->ActiveInHierarchy()) {
        Log::Warning("A routine was not started because '" + _gameObject->Name() + "' is switched off");
        return {};
    }
    auto& runner = Service<RoutineRunner>();
    const RoutineHandle handle = runner.Add(std::move(routine));
    std::erase_if(_routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    // The handle is stored before the first step, so that a routine which calls `StopAllRoutines`
    // in that step is stopped as well. Finished handles are dropped above to keep the list from
    // growing.
    _routines.push_back(handle);
    runner.TakeFirstStep(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : _routines)
        routine.Stop();
    _routines.clear();
}

void Component::SyncState() {
    if (_held || IsDestroyed())
        return;
    const auto isActive = [this] { return !_dying && _gameObject->ActiveInHierarchy(); };
    if (!_awake && isActive()) {
        // Set before the call, so that `Awake` runs once even if it leads back here, for example
        // through `SetEnabled`. The enabled flag plays no part: a disabled component on an active
        // object still wakes.
        _awake = true;
        Service<SceneGraph>().AddAwake(*this);
        Awake();
    }

    const bool active = isActive(); // `Awake` may have switched the object off.
    if (!active)
        StopAllRoutines();
    if (const bool live = active && _enabled; live != _live) {
        // Stored before the callback for the same reason: a nested call compares with the new
        // state and does not repeat it.
        _live = live;
        Service<SceneGraph>().NoteReshaped();
        live ? OnEnable() : OnDisable();
    }
}

void Component::NotifyDestroy() {
    _dying = true;
    // A component that never woke gets no `OnDestroy`, and clearing the flag keeps a second call
    // from repeating it.
    if (std::exchange(_awake, false))
        OnDestroy();
}

void Component::Release() {
    StopAllRoutines();
    Invalidate();
}

} // namespace qv::platform
