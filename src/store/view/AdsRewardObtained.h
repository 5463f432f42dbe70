#pragma once

#include "core/popups/PopupArgs.h"
#include "platform/ui/Text.h"
#include "store/show/CurrencyCounter.h"

namespace qv {

// The popup that tells of the chips a video paid; closing it flies them into the balance.
class AdsRewardObtained : public platform::Component {
public:
    static constexpr int ChipsPerParticle = 5;
    static constexpr float DelayRange = 1.2f;
    static constexpr float CounterDuration = 1.15f;
    static constexpr float CounterDelay = 0.7f;
    static constexpr float HideDelay = 0.6f;

    platform::Ref<platform::Text> Amount;
    platform::Ref<qv::CurrencyCounter> CurrencyCounter;
    platform::Ref<platform::RectTransform> FlyCurrencySource;
    platform::Ref<platform::RectTransform> FlyCurrencyDestination;
    platform::Ref<platform::RectTransform> FlyAnimationsRoot;

    void Show(const PopupArgsPtr& args);
    // The close button: the flight and the count, then the popup goes.
    void Hide();
    void HidePopup();
    void Test();

    bool IsShown() const { return _isShown; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    int _chipsAmount = 0;
    bool _isShown = false;
};

} // namespace qv
