#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Invitation links. Only its start-up is built so far.
class DeepLinkManager : public Manager {
public:
    DeepLinkManager() : Manager("DeepLink Manager Init") {}
};

} // namespace qv
