#pragma once

#include <vector>

namespace qv::platform {

// The active and enabled components of one kind, oldest first, so that nothing has to search the scene for them.
// They join in `OnEnable` and leave in `OnDisable`. Used as a service, or as the base of one.
template <class T>
class LiveSet {
public:
    void Add(T& component) { _members.push_back(&component); }
    void Remove(T& component) { std::erase(_members, &component); }

    // Iterate over a copy when the loop may switch components on or off.
    const std::vector<T*>& All() const { return _members; }

private:
    std::vector<T*> _members;
};

} // namespace qv::platform
