/*
 * Refreshes the stored chips and gems from the back end and announces the new amounts. The
 * handlers for game events first set `_updateVisible` through Trigger and then ask for a balance,
 * at once or after a delay. Both currencies go through Update, whose reply handler writes the
 * amount into the stored rating and raises the currency's event with that flag. Sign-in and
 * purchase events reach this class through the subscriptions made in Subscribe.
 */
#include "store/CurrencyManager.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/art/GameArt.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/sprites/SpriteLibrary.h"
#include "store/InAppManager.h"
#include "store/ProductListManager.h"
#include "store/show/CurrencyIconsStorage.h"

namespace qv {

using namespace platform;

void CurrencyManager::OnInit(const ManagerArgs&) {
    Invoke("Subscribe", SubscribeDelay);
}

// Invoke finds its target by these names, so a string passed to Invoke must match an entry here
// exactly.
void CurrencyManager::DeclareMethods(MethodTable& methods) const {
    Manager::DeclareMethods(methods);
    methods.Add("Subscribe", &CurrencyManager::Subscribe);
    methods.Add("UpdateChips", &CurrencyManager::UpdateChips);
    methods.Add("UpdateGems", &CurrencyManager::UpdateGems);
}

void CurrencyManager::Subscribe() {
    Managers& managers = *Managers::Instance();
    if (AuthManager* auth = managers.Auth()) {
        // Removing the handler before adding it keeps a repeated Subscribe from leaving two
        // registrations, which would double the requests after one event.
        auth->PassedAuthorization.Unsubscribe(this, &CurrencyManager::OnUserPassedAuthorization);
        auth->PassedAuthorization.Subscribe(this, &CurrencyManager::OnUserPassedAuthorization);
    }
    if (InAppManager* inApp = managers.InApp()) {
        inApp->OnInternalProductPurchased.Unsubscribe(this, &CurrencyManager::ProcessVirtualProductPurchased);
        inApp->SubscribeInternalProductPurchasedEvent(this, &CurrencyManager::ProcessVirtualProductPurchased);
    }
}

// Uses the `Existing` lookups and tests them, because the managers may be torn down before this
// one; with no managers left there is nothing to unsubscribe from.
void CurrencyManager::OnDestroy() {
    Managers* managers = Managers::Existing();
    if (!managers)
        return;
    if (AuthManager* auth = AuthManager::Existing())
        auth->PassedAuthorization.Unsubscribe(this, &CurrencyManager::OnUserPassedAuthorization);
    if (InAppManager* inApp = managers->GetComponent<InAppManager>())
        inApp->UnSubscribeInternalProductPurchasedEvent(this, &CurrencyManager::ProcessVirtualProductPurchased);
}

int CurrencyManager::GetChips() const {
    const UserPreferenceManager* preferences = Managers::Instance()->Preferences();
    if (!preferences || !preferences->HasUserRating())
        return 0;
    return preferences->GetUserRating().Chips();
}

int CurrencyManager::GetGems() const {
    const UserPreferenceManager* preferences = Managers::Instance()->Preferences();
    if (!preferences || !preferences->HasUserRating())
        return 0;
    return preferences->GetUserRating().Gems();
}

void CurrencyManager::UpdateChips() {
    Update(VirtualCurrency::chips);
}

void CurrencyManager::UpdateGems() {
    Update(VirtualCurrency::gems);
}

void CurrencyManager::Update(VirtualCurrency currency) {
    Ref<CurrencyManager> self = this;
    // The reply is dropped when this manager is gone, the request failed, the body is missing or
    // no profile is stored. In those cases the old balance stays and no event is raised.
    auto done = [self, currency](const HttpResponseResult& result, const std::optional<CurrencyDTO>& reply) {
        UserPreferenceManager* preferences = self ? Managers::Instance()->Preferences() : nullptr;
        if (!result.Success || !reply || !preferences || !preferences->HasUserRating())
            return;
        // The rating is read afresh when the reply arrives and only one amount is replaced, so
        // changes stored while the request was under way are kept.
        UserRating rating = preferences->GetUserRating();
        const bool chips = currency == VirtualCurrency::chips;
        chips ? rating.SetChips(reply->Amount) : rating.SetGems(reply->Amount);
        // Stored before the event is raised, so a listener that calls GetChips or GetGems sees the
        // new amount. `_updateVisible` is read at this moment, so the last Trigger before the
        // reply decides the visibility.
        preferences->SetUserRating(rating);
        (chips ? self->OnChipsChanged : self->OnGemsChanged).Raise(reply->Amount, self->_updateVisible);
    };
    HttpWrapper& http = *Managers::Instance()->Http();
    currency == VirtualCurrency::chips ? http.GetChips(std::move(done)) : http.GetGems(std::move(done));
}

void CurrencyManager::OnUserPassedAuthorization(const HttpResponseResult&) {
    Trigger(true);
    UpdateChips();
    Managers& managers = *Managers::Instance();
    Ref<CurrencyManager> self = this;
    // Fetches the rating of the session's user alongside the chips refresh. A failed reply leaves
    // the earlier `_userRatingAuth` in place.
    managers.Http()->GetRatingLight(
        [self](const HttpResponseResult& result, const std::optional<UserRating>& rating) {
            if (self && result.Success && rating)
                self->_userRatingAuth = rating;
        },
        managers.Preferences()->Session().UserId);
}

void CurrencyManager::JoinRatingGame() {
    QDebug::Log("CurrencyManager JoinRatingGame");
    Trigger(false);
    // Takes back a refresh that LeaveRatingGame may still have pending; the direct call below
    // replaces it.
    CancelInvoke();
    UpdateChips();
}

void CurrencyManager::LeaveRatingGame() {
    QDebug::Log("CurrencyManager LeaveRatingGame");
    Trigger(true);
    // The flag changes at once but the request waits for LeaveRatingGameDelay, and joining another
    // rating game in the meantime cancels it.
    Invoke("UpdateChips", LeaveRatingGameDelay);
}

void CurrencyManager::JoinRoom() {
    QDebug::Log("CurrencyManager JoinRoom");
    Trigger(true);
    UpdateChips();
}

void CurrencyManager::LeaveRoom() {
    QDebug::Log("CurrencyManager LeaveRoom");
    Trigger(true);
    UpdateChips();
}

// A hidden refresh: the stored amount changes, while CurrencyBalance labels keep their old text
// because they ignore announcements with `visible` false.
void CurrencyManager::RewardAdsShowed() {
    Trigger(false);
    UpdateChips();
}

void CurrencyManager::CurrencyRecharged() {
    Trigger(false);
    UpdateChips();
}

void CurrencyManager::ValuableGiftObtained() {
    Trigger(true);
    UpdateChips();
}

void CurrencyManager::LevelWasLoaded(const std::string&) {
    // Without an authorized user neither the flag nor the balance is touched.
    const auto* auth = Managers::Instance()->Auth();
    if (!auth || !auth->IsAuthorized())
        return;
    Trigger(true);
    UpdateChips();
}

void CurrencyManager::ProcessVirtualProductPurchased(const std::string& codename) {
    Trigger(true);
    const ProductDescription* item = Managers::Instance()->Products()->GetProductDescription(codename);
    // Only the currency the item costs is refreshed: a price of 0 chips and 5 gems asks for gems
    // alone. An item that is not found refreshes both, which is the usual path for skins, since
    // GetProductDescription does not search the skin list.
    if (!item || item->PriceChips > 0)
        UpdateChips();
    if (!item || item->PriceGems > 0)
        UpdateGems();
}

SpritePtr CurrencyManager::GetIcon(VirtualCurrency currency, VirtualCurrencyIconType type) const {
    if (CurrencyIconsStorage::Instance)
        return CurrencyIconsStorage::Instance->GetSprite(currency, type);
    return CurrencyIconsStorage::AtlasSprite(currency, type);
}

} // namespace qv
