#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Starts the mobile services. Only its start-up is built so far.
class MobileServicesInitiator : public Manager {
public:
    MobileServicesInitiator() : Manager("MobileServices Initiator Init") {}
};

} // namespace qv
