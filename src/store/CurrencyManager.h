#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Currency balances. Only its start-up is built so far.
class CurrencyManager : public Manager {
public:
    CurrencyManager() : Manager("Currency Manager Init") {}

private:
    void OnInit(const ManagerArgs&) override;
};

} // namespace qv
