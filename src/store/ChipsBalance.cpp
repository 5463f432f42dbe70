/*
 * Fills a balance label from the stored rating when its component is enabled, then lets the
 * matching currency event update it until the component is disabled.
 */
#include "store/ChipsBalance.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "store/CurrencyManager.h"

namespace qv {

namespace {

// Returned by reference, so that subscribing and unsubscribing act on the manager's own event.
platform::Event<int, bool>& Announcements(CurrencyManager& currency, bool chips) {
    return chips ? currency.OnChipsChanged : currency.OnGemsChanged;
}

} // namespace

template <bool Chips>
void CurrencyBalance<Chips>::OnEnable() {
    const UserRating rating = Managers::Instance()->Preferences()->GetUserRating();
    if (ValueText)
        ValueText->SetText(std::to_string(Chips ? rating.Chips() : rating.Gems()));
    if (CurrencyManager* currency = Managers::Instance()->Currency())
        Announcements(*currency, Chips).Subscribe(this, &CurrencyBalance::Changed);
}

template <bool Chips>
void CurrencyBalance<Chips>::OnDisable() {
    // Managers may already be gone when a label is disabled, so both pointers are tested here.
    if (Managers* managers = Managers::Existing())
        if (CurrencyManager* currency = managers->Currency())
            Announcements(*currency, Chips).Unsubscribe(this, &CurrencyBalance::Changed);
}

// The member bodies live in this source file, so these two instantiations supply the code that
// ChipsBalance and GemsBalance link to.
template class CurrencyBalance<true>;
template class CurrencyBalance<false>;

} // namespace qv
