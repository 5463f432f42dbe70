/*
 * Sends skin and gift purchases to the back end and turns the replies into events. Both kinds end
 * in Finish, which raises the purchased event on success; on failure it raises the failed event,
 * may open a popup and logs the response.
 */
#include "store/InAppManager.h"

#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "platform/base/Log.h"

namespace qv {

using namespace platform;

// Code 6 gives `NoChips`, 11 gives `NoGems` and 10 gives `ServerMaintenance`; a code such as 7
// gives `None`, and Finish then opens no popup.
PopupType InAppManager::PopupFor(int errorCode) {
    switch (errorCode) {
    case NoChipsCode:
        return PopupType::NoChips;
    case NoGemsCode:
        return PopupType::NoGems;
    case ServerMaintenanceCode:
        return PopupType::ServerMaintenance;
    default:
        return PopupType::None;
    }
}

void InAppManager::PurchaseInternalSkin(const std::string& codename) {
    Ref<InAppManager> self = this;
    // The codename is copied into the callback because the caller's string may be gone when the
    // reply comes. The callback's bool is ignored; `result.Success` decides.
    Managers::Instance()->Http()->PurchaseInternalSkin(
        codename, [self, codename](const HttpResponseResult& result, bool) {
            if (self)
                self->Finish(codename, result, "Error. PurchaseInternalProduct: >");
        });
}

void InAppManager::PurchaseInternalGift(const std::string& codename, const std::string& receiverId, int count,
                                        bool isPrivate, bool anonymous) {
    Ref<InAppManager> self = this;
    Managers::Instance()->Http()->PurchaseInternalGift(
        codename, receiverId, count, isPrivate, anonymous, [self, codename](const HttpResponseResult& result, bool) {
            if (self)
                self->Finish(codename, result, "Error. PurchaseInternalGift: >");
        });
}

void InAppManager::Finish(const std::string& codename, const HttpResponseResult& result, const char* logPrefix) {
    if (result.Success) {
        RiseInternalProductPurchasedEvent(codename);
        return;
    }
    // Failure listeners run before the popup opens. The log line is written for failures without a
    // popup too.
    RiseInternalProductFailedEvent(codename);
    const PopupType popup = PopupFor(result.Error.Code);
    if (popup != PopupType::None && PopupController::Instance)
        PopupController::Instance->ShowPopup(popup);
    Log::Error(logPrefix + codename + "<, responce: " + result.DataAsText.value_or("") +
               ", error code: " + std::to_string(result.Error.Code));
}

} // namespace qv
