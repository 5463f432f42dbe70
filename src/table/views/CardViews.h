#pragma once

#include "platform/base/Object.h"

#include <vector>

namespace qv {

class Card;

// Pooled cards that one view hands over to another.
using CardViews = std::vector<platform::Ref<Card>>;

} // namespace qv
