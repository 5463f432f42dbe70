#pragma once

#include "platform/graphics/Sprite.h"

namespace qv {

enum class VirtualCurrency { coins = 0, chips = 1, gems = 2 };
enum class VirtualCurrencyIconType { original = 0, shadow = 1, glow = 2 };

// What the table chat and the menu need of the currency manager: `Managers::Instance()->Currency<CurrencyWallet>()`.
class CurrencyWallet {
public:
    virtual ~CurrencyWallet() = default;

    // The chips of the stored user record; 0 when none is stored.
    virtual int GetChips() const = 0;

    // The picture of a currency; none when there is no such picture.
    virtual platform::SpritePtr GetIcon(VirtualCurrency currency, VirtualCurrencyIconType type) const = 0;

    // The automatic room's waiting screen opens and is left.
    virtual void JoinRatingGame() = 0;
    virtual void LeaveRatingGame() = 0;

    // Asks the back end for the chips balance and stores it.
    virtual void UpdateChips() = 0;

    // A free room's waiting room opens and is left.
    virtual void JoinRoom() = 0;
    virtual void LeaveRoom() = 0;
};

} // namespace qv
