#pragma once

#include <string>

namespace qv {

// A blank name is silent.
void PlayPopupSound(const std::string& name);

} // namespace qv
