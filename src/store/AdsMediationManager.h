#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Rewarded videos. Only its start-up is built so far.
class AdsMediationManager : public Manager {
public:
    AdsMediationManager() : Manager("AdsManager Init") {}
};

} // namespace qv
