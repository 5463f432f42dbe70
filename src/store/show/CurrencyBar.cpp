/*
 * Shows the chips and gems balance and plays a gain: particles fly to the bar while the number
 * counts up. Show follows live changes until Hide; ShowForChips and ShowForGems store the gain,
 * bring the bar in, then launch the flight and hide the bar by delayed calls. The launch itself
 * adds the gain to the saved rating, so a caller that added it beforehand would count it twice.
 */
#include "store/show/CurrencyBar.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "store/CurrencyManager.h"
#include "store/show/CurrencyParticleSpawner.h"

#include <array>

namespace qv {

using namespace platform;

namespace {

// A gain is divided by these to get its particles, rounding down: 100 chips give 3, 100 gems give
// 6.
constexpr int ChipsAParticle = 30;
constexpr int GemsAParticle = 15;

} // namespace

void CurrencyBar::Awake() {
    // The first bar stays the instance; a later one destroys its own object.
    if (Instance && Instance.Get() != this) {
        GetGameObject().Destroy();
        return;
    }
    Instance = this;
}

// Invoke refers to these methods by the names given here.
void CurrencyBar::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("LaunchChips", &CurrencyBar::LaunchChips);
    methods.Add("LaunchGems", &CurrencyBar::LaunchGems);
    methods.Add("Hide", &CurrencyBar::Hide);
}

void CurrencyBar::Show() {
    if (CurrencyManager* currency = Managers::Instance()->Currency()) {
        // Unsubscribing first keeps a repeated Show from handling one change twice.
        currency->OnChipsChanged.Unsubscribe(this, &CurrencyBar::OnChipsChanged);
        currency->OnGemsChanged.Unsubscribe(this, &CurrencyBar::OnGemsChanged);
        currency->OnChipsChanged.Subscribe(this, &CurrencyBar::OnChipsChanged);
        currency->OnGemsChanged.Subscribe(this, &CurrencyBar::OnGemsChanged);
    }
    UpdateValues();
    if (Animations)
        Animations->Show();
}

void CurrencyBar::Hide() {
    // Uses Existing with a null check, as the bar may be hidden when there are no managers.
    if (Managers* managers = Managers::Existing())
        if (CurrencyManager* currency = managers->Currency()) {
            currency->OnChipsChanged.Unsubscribe(this, &CurrencyBar::OnChipsChanged);
            currency->OnGemsChanged.Unsubscribe(this, &CurrencyBar::OnGemsChanged);
        }
    if (Animations)
        Animations->Hide();
}

void CurrencyBar::UpdateValues() {
    const UserRating rating = Managers::Instance()->Preferences()->GetUserRating();
    if (ChipsValue)
        ChipsValue->SetText(std::to_string(rating.Chips()));
    if (GemsValue)
        GemsValue->SetText(std::to_string(rating.Gems()));
}

void CurrencyBar::OnChipsChanged(int value, bool) {
    if (ChipsValue)
        ChipsValue->SetText(std::to_string(value));
}

void CurrencyBar::OnGemsChanged(int value, bool) {
    if (GemsValue)
        GemsValue->SetText(std::to_string(value));
}

void CurrencyBar::ShowForChips(RectTransform* flyCurrencySource, int chipsAmount) {
    ShowFor(flyCurrencySource, VirtualCurrency::chips, chipsAmount);
    Invoke("LaunchChips", LaunchDelay);
    Invoke("Hide", ChipsHideDelay);
}

void CurrencyBar::ShowForGems(RectTransform* flyCurrencySource, int gemsAmount) {
    ShowFor(flyCurrencySource, VirtualCurrency::gems, gemsAmount);
    Invoke("LaunchGems", LaunchDelay);
    Invoke("Hide", GemsHideDelay);
}

void CurrencyBar::ShowFor(RectTransform* source, VirtualCurrency currency, int amount) {
    // The launch runs after LaunchDelay and takes the source and amount from these fields, so they
    // must stay unchanged until then.
    _flyCurrencySource = source;
    _currency = currency;
    _currencyAmount = amount;
    // Shows the balance without the gain, which Launch adds later.
    UpdateValues();
    if (Animations)
        Animations->Show();
}

void CurrencyBar::LaunchChips() {
    Launch(VirtualCurrency::chips);
}

void CurrencyBar::LaunchGems() {
    Launch(VirtualCurrency::gems);
}

void CurrencyBar::Launch(VirtualCurrency currency) {
    const bool chips = currency == VirtualCurrency::chips;
    // Without a spawner the flight is skipped, yet the balance and counters still change.
    if (CurrencyParticleSpawner* spawner = CurrencyParticleSpawner::Instance.Get()) {
        FlyCoinArgs args;
        args.RootRect = FlyAnimationsRoot;
        args.SourceRect = _flyCurrencySource;
        args.DestinationRect = chips ? FlyChipDest : FlyGemsDest;
        args.Currency = currency;
        spawner->Launch(args, 0, _currencyAmount / (chips ? ChipsAParticle : GemsAParticle), FlightRange);
    }
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    UserRating rating = preferences.GetUserRating();
    // Read before the gain is stored, so the counters have the old value to start from: 500 with a
    // gain of 90 counts to 590.
    const int start = chips ? rating.Chips() : rating.Gems();
    const int end = start + _currencyAmount;
    chips ? rating.SetChips(end) : rating.SetGems(end);
    preferences.SetUserRating(rating);
    // Either counter of the chosen pair may be unset.
    const std::array<Ref<CurrencyCounter>, 2> counters =
        chips ? std::array{ChipsCounter, ChipsCounter2} : std::array{GemsCounter, GemsCounter2};
    for (const Ref<CurrencyCounter>& counter : counters)
        if (counter)
            counter->Launch(start, end, CountDuration, CountDelay);
}

} // namespace qv
