#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Debug keys. Only its start-up is built so far.
class InputManager : public Manager {
public:
    InputManager() : Manager("Input Manager Init") {}
};

} // namespace qv
