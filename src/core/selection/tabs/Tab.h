#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Base of a page that wants to know when its `TabSwitcher` opens and closes it. List it in the switcher's
// `EventTarget`, or put it on the switcher's own object, but not both.
class Tab : public platform::Component {
public:
    virtual void TabOpened() {}
    virtual void TabClosed() {}

protected:
    void DeclareMethods(platform::MethodTable& methods) const override {
        methods.Add("TabOpened", &Tab::TabOpened);
        methods.Add("TabClosed", &Tab::TabClosed);
    }
};

} // namespace qv
