#pragma once

#include "backend/records/CurrencyDTO.h"
#include "core/records/HttpResponseResult.h"
#include "platform/base/Object.h"
#include "platform/scene/Component.h"

namespace qv {

class CurrencyCounter;
class TimerTranslated;

namespace platform {
class Animator;
class GameObject;
class RectTransform;
class Text;
} // namespace platform

// The menu's free-chips button: a title, the chips to collect, or those with a countdown to the next refill.
class RechargeButton : public platform::Component {
public:
    static constexpr const char* ShowTitle = "show_title";
    static constexpr float CountFrom = 0.7f;
    static constexpr float CountTime = 1.15f;
    static constexpr float RechargedDelay = 3;
    static constexpr float FlightDelayRange = 1.2f;

    platform::Ref<platform::GameObject> Container;
    platform::Ref<platform::Text> RefillLabel;
    platform::Ref<TimerTranslated> Timer;
    platform::Ref<platform::Animator> Animator;
    platform::Ref<qv::CurrencyCounter> CurrencyCounter;
    platform::Ref<platform::RectTransform> CurrencySource;
    platform::Ref<platform::RectTransform> CurrencyDestination;
    platform::Ref<platform::RectTransform> AnimationsRoot;
    int TestCount = 16;

    void UpdateChips();
    void TryShowChips(const CurrencyDTO& chips);
    void RechargeChips();
    void SpawnCurrency(int count);
    void SpawnCurrency() { SpawnCurrency(TestCount); }
    void OnUserPassedAuthorization(const HttpResponseResult& result);

    // The count that a recharge of `diff` chips passes to `SpawnCurrency`, and the chips that fly for a count.
    static int CountFor(int diff);
    static int ParticlesFor(int count);

    bool Busy() const { return _busy; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;
    void OnDestroy() override;

private:
    void NotifyRecharged();

    bool _busy = false;
};

} // namespace qv
