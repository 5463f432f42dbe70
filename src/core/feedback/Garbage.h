#pragma once

#include "platform/scene/Component.h"

namespace qv {

// A marker without behaviour.
class Garbage : public platform::Component {};

} // namespace qv
