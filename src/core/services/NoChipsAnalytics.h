#pragma once

namespace qv {

// What the core needs of the analytics manager: `Managers::Instance()->Analytics<NoChipsAnalytics>()`.
class NoChipsAnalytics {
public:
    virtual ~NoChipsAnalytics() = default;

    virtual void SendNoChipsPopupShownEvent() = 0;
    virtual void SendNoChipsBuyMoreEvent() = 0;
};

} // namespace qv
