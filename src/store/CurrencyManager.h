#pragma once

#include "core/managers/Manager.h"
#include "core/services/CurrencyWallet.h"

namespace qv {

// Currency balances. Only its start-up, the chips of the stored profile and the currency pictures are built so far.
class CurrencyManager : public Manager, public CurrencyWallet {
public:
    CurrencyManager() : Manager("Currency Manager Init") {}

    int GetChips() const override;

    // The large original form, or the plain one, which also stands for the shadowed and glowing ones.
    platform::SpritePtr GetIcon(VirtualCurrency currency, VirtualCurrencyIconType type) const override;

    // As they stand they only log; the balance refresh comes with the rest of the manager.
    void JoinRatingGame() override;
    void LeaveRatingGame() override;

private:
    void OnInit(const ManagerArgs&) override;
};

} // namespace qv
