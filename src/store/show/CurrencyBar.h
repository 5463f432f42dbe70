/*
 * Gathers the parts of the balance bar: the labels, the landing points of flying icons, two
 * counters for chips and two for gems, and the timing of a flight. ShowForChips and ShowForGems
 * take a source and an amount, while the private ShowFor takes the currency as a parameter. The
 * three private fields have room for such a request, so LaunchChips and LaunchGems need no
 * arguments.
 */
#pragma once

#include "core/services/CurrencyWallet.h"
#include "platform/ui/Text.h"
#include "store/show/CurrencyBarAnimations.h"
#include "store/show/CurrencyCounter.h"

namespace qv {

// A bar with the chips and gems balances that slides in and out, follows every announcement of the currency
// manager while shown, and can fly a gain into itself.
class CurrencyBar : public platform::Component {
public:
    static constexpr float LaunchDelay = 0.4f;
    static constexpr float ChipsHideDelay = 2.25f;
    static constexpr float GemsHideDelay = 3.25f;
    static constexpr float CountDuration = 1.15f;
    static constexpr float CountDelay = 1.3f;
    static constexpr float FlightRange = 1.2f;

    // An inline static is defined right here in the header, so no source file has to hold a
    // separate definition.
    static inline platform::Ref<CurrencyBar> Instance;

    platform::Ref<platform::Text> ChipsValue;
    platform::Ref<platform::Text> GemsValue;
    platform::Ref<platform::RectTransform> FlyChipDest;
    platform::Ref<platform::RectTransform> FlyGemsDest;
    platform::Ref<platform::RectTransform> FlyAnimationsRoot;
    platform::Ref<CurrencyCounter> ChipsCounter;
    platform::Ref<CurrencyCounter> ChipsCounter2;
    platform::Ref<CurrencyCounter> GemsCounter;
    platform::Ref<CurrencyCounter> GemsCounter2;
    platform::Ref<CurrencyBarAnimations> Animations;

    void Show();
    void Hide();
    void UpdateValues();
    void OnChipsChanged(int value, bool visible);
    void OnGemsChanged(int value, bool visible);
    void ShowForChips(platform::RectTransform* flyCurrencySource, int chipsAmount);
    void ShowForGems(platform::RectTransform* flyCurrencySource, int gemsAmount);
    void LaunchChips();
    void LaunchGems();

protected:
    void Awake() override;
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void ShowFor(platform::RectTransform* source, VirtualCurrency currency, int amount);
    void Launch(VirtualCurrency currency);

    // Source, currency and amount describe one flight together, so change them together.
    platform::Ref<platform::RectTransform> _flyCurrencySource;
    VirtualCurrency _currency = VirtualCurrency::chips;
    int _currencyAmount = 200;
};

} // namespace qv
