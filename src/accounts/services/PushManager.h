#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Push notifications. Only its start-up is built so far.
class PushManager : public Manager {
public:
    PushManager() : Manager("PushManager Init") {}
};

} // namespace qv
