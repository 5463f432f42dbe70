#pragma once

#include "platform/base/Event.h"

#include <string>

namespace qv {

// What the profiles need of the purchases with chips: `Managers::Instance()->InApp<GiftShop>()`. The events carry
// the bought item's codename.
class GiftShop {
public:
    virtual ~GiftShop() = default;

    // `count` copies for the receiver, private or anonymous as the flags say.
    virtual void PurchaseInternalGift(const std::string& codename, const std::string& receiverId, int count,
                                      bool isPrivate, bool anonymous) = 0;

    virtual platform::Event<const std::string&>& PurchasedEvent() = 0;
    virtual platform::Event<const std::string&>& FailedEvent() = 0;
};

} // namespace qv
