#pragma once

#include <string>

namespace qv {

// The hint of the discard and retake panels for a retake rule: the rule's text, or the default hint when it has none.
std::string RetakeHint(const std::string& rule);

} // namespace qv
