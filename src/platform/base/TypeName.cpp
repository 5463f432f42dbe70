/*
 * Demangles a type's name and cuts off its enclosing scopes, keeping the raw name if demangling
 * fails.
 */
#include "platform/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace qv::platform {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' spares template arguments: "a::B<c::D>" gives "B<c::D>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace qv::platform
