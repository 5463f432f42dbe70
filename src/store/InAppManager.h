#pragma once

#include "core/managers/Manager.h"
#include "core/popups/PopupType.h"
#include "core/services/GiftShop.h"
#include "platform/base/Event.h"

#include <string>

namespace qv {

class HttpResponseResult;

// Buys skins and virtual gifts with chips and gems; the back end checks the balance. Listeners hear the bought
// item's codename; a listener added twice is called twice, and a removal takes out one of them.
class InAppManager : public Manager, public GiftShop {
public:
    static constexpr int NoChipsCode = 6;
    static constexpr int ServerMaintenanceCode = 10;
    static constexpr int NoGemsCode = 11;

    InAppManager() : Manager() {}

    platform::Event<const std::string&> OnInternalProductPurchased;
    platform::Event<const std::string&> OnInternalProductFail;

    template <class T>
    void SubscribeInternalProductPurchasedEvent(T* owner, void (T::*listener)(const std::string&)) {
        OnInternalProductPurchased.Subscribe(owner, listener);
    }
    template <class T>
    void UnSubscribeInternalProductPurchasedEvent(T* owner, void (T::*listener)(const std::string&)) {
        OnInternalProductPurchased.UnsubscribeOne(owner, listener);
    }
    template <class T>
    void SubscribeInternalProductFailedEvent(T* owner, void (T::*listener)(const std::string&)) {
        OnInternalProductFail.Subscribe(owner, listener);
    }
    template <class T>
    void UnSubscribeInternalProductFailedEvent(T* owner, void (T::*listener)(const std::string&)) {
        OnInternalProductFail.UnsubscribeOne(owner, listener);
    }

    void RiseInternalProductPurchasedEvent(const std::string& codename) { OnInternalProductPurchased.Raise(codename); }
    void RiseInternalProductFailedEvent(const std::string& codename) { OnInternalProductFail.Raise(codename); }

    void PurchaseInternalSkin(const std::string& codename);
    // `count` copies for the receiver, private or anonymous as the flags say.
    void PurchaseInternalGift(const std::string& codename, const std::string& receiverId, int count, bool isPrivate,
                              bool anonymous) override;
    platform::Event<const std::string&>& PurchasedEvent() override { return OnInternalProductPurchased; }
    platform::Event<const std::string&>& FailedEvent() override { return OnInternalProductFail; }

    // The popup that a failed purchase's error code asks for; `None` for codes that show none.
    static PopupType PopupFor(int errorCode);

private:
    void Finish(const std::string& codename, const HttpResponseResult& result, const char* logPrefix);
};

} // namespace qv
