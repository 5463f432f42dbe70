#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace qv::platform {

class Object;

namespace detail {

// Shared by an object and its handles; emptied when the object is destroyed.
using Cell = std::shared_ptr<Object*>;

// While a subtree is being cloned, the cell of the copy of `cell`'s object; otherwise `cell` itself.
const Cell& CopyCell(const Cell& cell);

[[noreturn]] void FailEmptyRef();

} // namespace detail

// Anything a `Ref` can point to.
class Object {
public:
    Object() : _cell(std::make_shared<Object*>(this)) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Invalidate(); }

    bool IsDestroyed() const { return *_cell == nullptr; }

protected:
    Object(const Object& source);
    void Invalidate() { *_cell = nullptr; }

private:
    template <class T>
    friend class Ref;
    friend class CloneScope;

    detail::Cell _cell;
};

// Weak handle: reads as null once its object is destroyed. Use it for every pointer to an object or a component
// that outlives the current call. When a subtree is cloned, handles into it follow to the copies.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _cell(object ? static_cast<const Object*>(object)->_cell : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    Ref(const Ref& other) : _cell(detail::CopyCell(other._cell)) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    T* Get() const { return _cell ? static_cast<T*>(*_cell) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object)
            detail::FailEmptyRef();
        return *object;
    }

private:
    detail::Cell _cell;
};

// Run-time state of a component: a clone starts with a fresh value instead of a copy.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;
    Transient& operator=(T value) {
        _value = std::move(value);
        return *this;
    }

    T& operator*() { return _value; }
    const T& operator*() const { return _value; }
    T* operator->() { return &_value; }
    const T* operator->() const { return &_value; }

private:
    T _value{};
};

} // namespace qv::platform
