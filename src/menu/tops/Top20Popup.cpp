/*
 * Fetches the tops and hands each view its share. Authorization, the delayed call from Start and
 * the opening of the popup all lead to UpdateTops, which drops calls that come too soon. The views
 * only store what they get here and draw it on their own activation.
 */
#include "menu/tops/Top20Popup.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "platform/Engine.h"
#include "platform/scene/MethodTable.h"
#include "platform/text/Format.h"
#include "platform/time/Clock.h"

namespace qv {

using namespace platform;

void Top20Popup::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // Start invokes the method by this string, so the two names have to match.
    methods.Add("UpdateTops", &Top20Popup::UpdateTops);
}

void Top20Popup::Start() {
    AuthManager& auth = *Managers::Instance()->Auth();
    auth.PassedAuthorization.Subscribe(this, &Top20Popup::OnPassedAuthorization);
    if (auth.IsAuthorized())
        Invoke("UpdateTops", 1);
}

void Top20Popup::Show(const PopupArgsPtr&) {
    UpdateTops();
}

void Top20Popup::UpdateTops() {
    const double now = Service<Clock>().UnscaledTime();
    QDebug::Log("UpdateTops delta time: " + std::to_string(now - _lastUpdate));
    // The field starts at -30, so even a call at time 0 passes: 0 - (-30) = 30 is not below 30.
    // After a request at 100, a call at 129 is dropped and one at 130 goes out.
    if (now - _lastUpdate < Interval)
        return;
    // Taken before the answer arrives, so calls made while a request is pending are held back too;
    // a failed request also uses up its interval.
    _lastUpdate = now;
    Managers::Instance()->Http()->GetTop(
        [self = Ref<Top20Popup>(this)](const HttpResponseResult& result, const std::optional<TopsDTO>& tops) {
            // The answer comes later, so the popup is checked before its views are touched. On
            // failure the views keep their previous data.
            if (!self || !result.Success || !tops)
                return;
            if (self->Top20View)
                self->Top20View->SetData(tops->RatingTopItems);
            const auto copy = [](const TemporaryTopDTO* top) {
                return top ? std::optional<TemporaryTopDTO>(*top) : std::nullopt;
            };
            if (self->TopMonthlyView)
                self->TopMonthlyView->SetData(copy(tops->GetMounthlyTop()));
            if (self->TopDailyView)
                self->TopDailyView->SetData(copy(tops->GetDailyTop()));
        });
}

} // namespace qv
