#pragma once

#include "core/managers/Manager.h"

namespace qv {

// The bridge to social networks. Only its start-up is built so far.
class SocialApiManager : public Manager {
public:
    SocialApiManager() : Manager("SocialApi Manager Init") {}
};

} // namespace qv
