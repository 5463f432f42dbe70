#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Debug keys: S saves the connection log, U asks the table for a full resync.
class InputManager : public Manager {
public:
    InputManager() : Manager("Input Manager Init") {}

private:
    void Update() override;
};

} // namespace qv
