#pragma once

#include "core/selection/SimpleIOSToggle.h"

namespace qv {

// The push-notifications switch of the settings: it moves once the back end accepted the change.
class NotificationsSetSettings : public platform::Component {
public:
    platform::Ref<SimpleIOSToggle> Toggle;

    void ClickSwitchAllowNotifications();
    void UpdateState();

protected:
    void OnEnable() override {
        UpdateState();
        _isBusy = false;
    }

private:
    bool _isBusy = false;
};

} // namespace qv
