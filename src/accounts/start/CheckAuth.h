#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Components that a scene may carry; they do nothing.
class CheckAuthGC : public platform::Component {};
class CheckAuthIOSSub : public platform::Component {};
class CheckAuthVK : public platform::Component {};

} // namespace qv
