#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Special offers. Only its start-up is built so far.
class SpecialOffersManager : public Manager {
public:
    SpecialOffersManager() : Manager("SpecialOffers Manager Init") {}

private:
    void OnInit(const ManagerArgs&) override;
};

} // namespace qv
