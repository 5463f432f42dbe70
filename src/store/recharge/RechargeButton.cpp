/*
 * Asks the server for the free chips, shows what can be collected, and on a click collects them
 * with a flight and a counting balance. UpdateChips and RechargeChips are asynchronous and both
 * end in TryShowChips, which picks the look and arranges the next request through the timer or a
 * delayed Invoke. Start makes the first request, at once or after authorization.
 */
#include "store/recharge/RechargeButton.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/text/widgets/TimerTranslated.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/ui/Text.h"
#include "store/CurrencyManager.h"
#include "store/show/CurrencyCounter.h"
#include "store/show/CurrencyParticleSpawner.h"

#include <algorithm>
#include <cmath>

namespace qv {

using namespace platform;

// Invoke and CancelInvoke refer to these methods by name, so the strings here must match the ones
// passed there.
void RechargeButton::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("UpdateChips", &RechargeButton::UpdateChips);
    methods.Add("NotifyRecharged", &RechargeButton::NotifyRecharged);
}

void RechargeButton::Start() {
    AuthManager& auth = *Managers::Instance()->Auth();
    if (auth.IsAuthorized())
        UpdateChips();
    else
        auth.PassedAuthorization.Subscribe(this, &RechargeButton::OnUserPassedAuthorization);
}

void RechargeButton::OnDestroy() {
    if (Managers* managers = Managers::Existing())
        managers->Auth()->PassedAuthorization.Unsubscribe(this);
}

void RechargeButton::OnUserPassedAuthorization(const HttpResponseResult&) {
    UpdateChips();
}

void RechargeButton::UpdateChips() {
    Managers::Instance()->Http()->GetChips(
        [self = Ref<RechargeButton>(this)](const HttpResponseResult& result, const std::optional<CurrencyDTO>& chips) {
            if (self && result.Success && chips)
                self->TryShowChips(*chips);
        });
}

void RechargeButton::TryShowChips(const CurrencyDTO& c) {
    if (!Container || !GetGameObject().ActiveInHierarchy())
        return;
    // A fresh reply replaces both the delayed request and the running countdown, so an old
    // schedule does not run beside the new one.
    CancelInvoke("UpdateChips");
    if (Timer)
        Timer->Stop();
    const auto showTimer = [&](bool shown) {
        if (Timer)
            Timer->GetGameObject().SetActive(shown);
    };
    const auto showTitle = [&](bool shown) {
        if (Animator)
            Animator->SetBool(ShowTitle, shown);
    };
    const auto showAmount = [&](int amount) {
        Container->SetActive(true);
        if (RefillLabel)
            RefillLabel->SetText(std::to_string(amount));
    };
    // With Max 200 and Refill 50: Amount 100 shows 50 and a countdown, Amount 170 shows the
    // remaining 30 with the title, and Amount 200 hides the container.
    if (c.Refill > 0 && c.Amount + c.Refill < c.Max) {
        showAmount(c.Refill);
        showTimer(true);
        if (Timer) {
            // Rounded up with a second to spare, so the request does not come early: 12.3 becomes
            // 14.
            const auto seconds = static_cast<std::int64_t>(std::ceil(c.Seconds)) + 1;
            Timer->SetTimeLeft(std::chrono::seconds(seconds));
            // Drops the previous subscription, so one time-out sends one request.
            Timer->TimeOut.Unsubscribe(this);
            Timer->TimeOut.Subscribe(this, &RechargeButton::UpdateChips);
            Timer->Run();
        }
        showTitle(false);
    } else if (c.Refill > 0 && c.Amount < c.Max) {
        showAmount(c.Max - c.Amount);
        showTimer(false);
        showTitle(true);
    } else {
        Container->SetActive(false);
        showTimer(false);
        showTitle(true);
        // Nothing to collect yet but still room below Max, so it asks again one second after the
        // reply's Seconds have passed.
        if (c.Refill <= 0 && c.Amount + c.Refill < c.Max)
            Invoke("UpdateChips", c.Seconds + 1);
    }
}

int RechargeButton::CountFor(int diff) {
    // Above 10, each further 20 chips add one, with the remainder dropped: 50 gives 12.
    return diff <= 10 ? diff : (diff - 10) / 20 + 10;
}

int RechargeButton::ParticlesFor(int count) {
    // Steps rather than a smooth curve: 0 gives 1, 20 gives 15, 26 to 124 give 25, 300 gives 60,
    // and 500 or more gives 100.
    if (count <= 25)
        return std::clamp(count, 1, 15);
    if (count < 125)
        return 25;
    return std::min(count / 5, 100);
}

void RechargeButton::RechargeChips() {
    if (_busy)
        return;
    _busy = true;
    Managers::Instance()->Http()->RechargeChips(
        [self = Ref<RechargeButton>(this)](const HttpResponseResult& result, const std::optional<CurrencyDTO>& chips) {
            if (!self)
                return;
            if (result.Success && chips) {
                if (chips->Diff > 0) {
                    self->SpawnCurrency(CountFor(chips->Diff));
                    // Amount already includes Diff, so the count starts from the balance before
                    // the recharge.
                    if (self->CurrencyCounter)
                        self->CurrencyCounter->Launch(chips->Amount - chips->Diff, chips->Amount, CountTime, CountFrom);
                }
                self->TryShowChips(*chips);
                self->Invoke("NotifyRecharged", RechargedDelay);
            }
            // Cleared on failure too, so the button can be pressed again.
            self->_busy = false;
        });
}

void RechargeButton::NotifyRecharged() {
    if (CurrencyManager* currency = Managers::Instance()->Currency())
        currency->CurrencyRecharged();
}

void RechargeButton::SpawnCurrency(int count) {
    if (!CurrencyParticleSpawner::Instance)
        return;
    FlyCoinArgs args;
    args.RootRect = AnimationsRoot;
    args.SourceRect = CurrencySource;
    args.DestinationRect = CurrencyDestination;
    args.Rechage = true;
    args.Currency = VirtualCurrency::chips;
    args.TimeScale = 0;
    args.Scale = 0;
    CurrencyParticleSpawner::Instance->Launch(args, 0, ParticlesFor(count), FlightDelayRange);
}

} // namespace qv
