/*
 * Shows how many chips were won and, on closing, plays the payout before the popup goes. Show
 * stores the amount, Hide starts the flight and the counter from it, and HidePopup follows after a
 * delay.
 */
#include "store/view/AdsRewardObtained.h"

#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "store/show/CurrencyParticleSpawner.h"
#include "store/view/PopupAdsRewardObtainedArgs.h"

namespace qv {

using namespace platform;

// Hide calls HidePopup by this name through Invoke, so the two strings must match.
void AdsRewardObtained::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("HidePopup", &AdsRewardObtained::HidePopup);
}

void AdsRewardObtained::Show(const PopupArgsPtr& args) {
    const auto* reward = dynamic_cast<const PopupAdsRewardObtainedArgs*>(args.get());
    _chipsAmount = reward ? reward->Amount : 0;
    if (Amount)
        Amount->SetText(std::to_string(_chipsAmount));
    _isShown = true;
}

void AdsRewardObtained::Hide() {
    // A second click during the delay must not start the flight again.
    if (!_isShown)
        return;
    _isShown = false;
    if (CurrencyParticleSpawner* spawner = CurrencyParticleSpawner::Instance.Get()) {
        FlyCoinArgs flight;
        flight.RootRect = FlyAnimationsRoot;
        flight.SourceRect = FlyCurrencySource;
        flight.DestinationRect = FlyCurrencyDestination;
        flight.TimeScale = 0;
        flight.Scale = 0;
        flight.Currency = VirtualCurrency::chips;
        // Whole division: 30 chips give 6 particles, and fewer than 5 give none.
        spawner->Launch(flight, 0, _chipsAmount / ChipsPerParticle, DelayRange);
    }
    if (CurrencyCounter) {
        // The balance already includes the reward, so the count starts below it: with 130 chips
        // after winning 30, it runs from 100 to 130.
        const int chips = Managers::Instance()->Preferences()->GetUserRating().Chips();
        CurrencyCounter->Launch(chips - _chipsAmount, chips, CounterDuration, CounterDelay);
    }
    Invoke("HidePopup", HideDelay);
}

void AdsRewardObtained::HidePopup() {
    if (PopupController::Instance)
        PopupController::Instance->HidePopup(PopupType::AdsRewardObtained);
}

void AdsRewardObtained::Test() {
    _isShown = true;
    _chipsAmount = 30;
    Hide();
}

} // namespace qv
