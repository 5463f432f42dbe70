#pragma once

#include "core/popups/PopupArgs.h"
#include "core/records/HttpResponseResult.h"
#include "menu/tops/Top20View.h"
#include "menu/tops/TopTempView.h"

namespace qv {

// The tops popup: the all-time top, the month's and the day's. One request brings all three, at most every 30 s,
// ahead of time and when the popup opens; the views draw the last answer each time they become active.
class Top20Popup : public platform::Component {
public:
    static constexpr double Interval = 30;

    platform::Ref<qv::Top20View> Top20View;
    platform::Ref<TopTempView> TopMonthlyView;
    platform::Ref<TopTempView> TopDailyView;

    void Show(const PopupArgsPtr& args);
    void UpdateTops();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;

private:
    void OnPassedAuthorization(const HttpResponseResult&) { UpdateTops(); }

    double _lastUpdate = -Interval;
};

} // namespace qv
