/*
 * Gives each copied object a cell of its own and, while a clone scope is active, steers copied
 * handles to the copies' cells. Cells reserved by `Add` stay null until the copy constructor fills
 * them, so a handle may be copied before its target.
 */
#include "platform/base/Object.h"

#include "platform/base/CloneScope.h"
#include "platform/base/Log.h"

#include <cstdlib>

namespace qv::platform {

namespace {
CloneScope* currentScope = nullptr;
}

CloneScope::CloneScope() : _outer(std::exchange(currentScope, this)) {}

CloneScope::~CloneScope() {
    currentScope = _outer;
}

void CloneScope::Add(const Object& source) {
    _copies.emplace(source._cell.get(), std::make_shared<Object*>());
}

bool CloneScope::IsActive() {
    return currentScope != nullptr;
}

const detail::Cell& detail::CopyCell(const Cell& cell) {
    if (!currentScope)
        return cell;
    const auto found = currentScope->_copies.find(cell.get());
    return found == currentScope->_copies.end() ? cell : found->second;
}

void detail::FailEmptyRef() {
    Log::Error("Used a handle that is empty or whose object was destroyed");
    std::abort();
}

Object::Object(const Object& source) : _cell(detail::CopyCell(source._cell)) {
    // Getting the same cell back means no copy was reserved; sharing it would point the source's
    // handles at this copy.
    if (_cell == source._cell)
        _cell = std::make_shared<Object*>();
    *_cell = this;
}

} // namespace qv::platform
