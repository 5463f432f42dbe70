#pragma once

#include "platform/base/Object.h"

#include <unordered_map>

namespace qv::platform {

// While it lives, copying an added object gives the copy its own identity, and copying a `Ref` to an added object
// gives a handle to that copy, whichever of the two is copied first.
class CloneScope {
public:
    CloneScope();
    CloneScope(const CloneScope&) = delete;
    ~CloneScope();

    void Add(const Object& source);

    // True while components are being copied.
    static bool IsActive();

private:
    friend const detail::Cell& detail::CopyCell(const detail::Cell& cell);

    std::unordered_map<Object**, detail::Cell> _copies;
    CloneScope* _outer;
};

} // namespace qv::platform
