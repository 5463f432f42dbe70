#pragma once

#include <string>
#include <typeinfo>

namespace qv::platform {

// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace qv::platform
