#pragma once

#include "platform/base/Object.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qv::platform {

using SubscriptionId = std::uint64_t;

// A list of callbacks, called in subscription order. While the event is being raised, a listener that is removed
// is no longer called and one that is added waits for the next raise.
template <class... Args>
class Event {
public:
    Event() = default;
    Event& operator=(const Event&) = delete;

    // A copy keeps only the wired listeners.
    Event(const Event& source) : _lastId(source._lastId) {
        for (const auto& listener : source._listeners)
            if (listener->Wired)
                _listeners.push_back(std::make_shared<Listener>(*listener));
    }

    SubscriptionId Subscribe(std::function<void(Args...)> callback) {
        return Add({.Call = [callback = std::move(callback)](Object*, Args... args) { callback(args...); }});
    }

    // `handler` is a method of `owner` or a callable that takes the event's arguments. The subscription ends when
    // the owner is destroyed, so the callable may capture it.
    template <class T, class Handler>
    SubscriptionId Subscribe(T* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return AddMember(owner, handler, false);
        else
            return Add({.Call = [handler](Object*, Args... args) mutable { handler(args...); },
                        .Owner = owner,
                        .Owned = true});
    }

    // For scene and template builders: a connection that is cloned with its object and then points at the cloned
    // target. `handler` is a method of `target` or a callable that takes (T&, arguments...).
    template <class T, class Handler>
    SubscriptionId Wire(T* target, Handler handler) {
        return AddMember(target, handler, true);
    }

    void Unsubscribe(SubscriptionId id) {
        RemoveIf([&](const Listener& listener) { return listener.Id == id; });
    }

    // Removes everything `owner` subscribed; what a builder wired stays.
    void Unsubscribe(const Object* owner) {
        RemoveIf(
            [&](const Listener& listener) { return listener.Owned && !listener.Wired && listener.Owner == owner; });
    }

    template <class Method>
    void Unsubscribe(const Object* owner, Method method) {
        RemoveIf([&](const Listener& listener) { return !listener.Wired && listener.Calls(owner, method); });
    }

    // Removes the first subscription of `method` on `owner`, so that a listener added twice stays once.
    template <class Method>
    void UnsubscribeOne(const Object* owner, Method method) {
        const auto found = std::ranges::find_if(_listeners, [&](const auto& listener) {
            return !listener->Wired && !listener->IsGone() && listener->Calls(owner, method);
        });
        if (found == _listeners.end())
            return;
        (*found)->Removed = true;
        _listeners.erase(found);
    }

    template <class Method>
    bool IsSubscribed(const Object* owner, Method method) const {
        return std::ranges::any_of(_listeners, [&](const auto& listener) { return listener->Calls(owner, method); });
    }

    // Removes all subscriptions; what a builder wired stays.
    void Clear() {
        RemoveIf([](const Listener& listener) { return !listener.Wired; });
    }

    bool HasListeners() const {
        for (const auto& listener : _listeners)
            if (!listener->IsGone())
                return true;
        return false;
    }

    void Raise(Args... args) const {
        const auto listeners = _listeners; // A listener may change or destroy this event.
        for (const auto& listener : listeners)
            if (!listener->IsGone())
                listener->Call(listener->Owner, args...);
    }

private:
    struct Listener {
        std::function<void(Object*, Args...)> Call;
        Ref<Object> Owner;
        std::any Method;
        bool Owned = false;
        bool Wired = false;
        bool Removed = false;
        SubscriptionId Id = 0;

        bool IsGone() const { return Removed || (Owned && !Owner); }

        template <class Handler>
        bool Calls(const Object* owner, Handler method) const {
            const auto* stored = std::any_cast<Handler>(&Method);
            return Owner == owner && stored && *stored == method;
        }
    };

    template <class T, class Handler>
    SubscriptionId AddMember(T* owner, Handler handler, bool wired) {
        auto call = [handler](Object* self, Args... args) { std::invoke(handler, *static_cast<T*>(self), args...); };
        return Add({.Call = call, .Owner = owner, .Method = handler, .Owned = true, .Wired = wired});
    }

    SubscriptionId Add(Listener listener) {
        RemoveIf([](const Listener& other) { return other.IsGone(); });
        listener.Id = ++_lastId;
        _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
        return _lastId;
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(_listeners, [&](const auto& listener) { return listener->Removed = predicate(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
    SubscriptionId _lastId = 0;
};

} // namespace qv::platform
