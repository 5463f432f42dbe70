#pragma once

#include "core/selection/tabs/Tab.h"
#include "platform/scene/GameObject.h"

#include <vector>

namespace qv {

class TabGroup;

// One tab of a group: what is shown while it is open, and what while it is closed.
class TabSwitcher : public platform::Component {
public:
    platform::Ref<qv::TabGroup> TabGroup;
    platform::Ref<platform::GameObject> ButtonShow;                 // On while closed.
    std::vector<platform::Ref<platform::GameObject>> Content;       // On while open.
    std::vector<platform::Ref<platform::GameObject>> HiddenContent; // On while closed.
    std::vector<platform::Ref<Tab>> EventTarget;
    bool FixSiblingForActiveTab = false; // Opening puts the tab above its siblings.

    explicit TabSwitcher(bool isOpen = false) : _isOpen(isOpen) {}

    // Joins the group and shows the first state; once, and not without a group.
    void Init();

    void OnClickShow();

    // The setter leaves the group's other tabs as they are.
    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool open);

    // These three do not change `IsOpen`. With `init` the objects are switched whatever the state, no message is
    // sent, and the targets hear only of an opening.
    void SetInitState(bool open) { open ? Show(true) : Hide(true); }
    virtual void Show(bool init);
    virtual void Hide(bool init);

    std::string Describe() const override;

protected:
    void Awake() override { Init(); }

private:
    void SwitchContent(bool open);
    void TellTargets(void (Tab::*hook)());

    bool _isOpen;
    platform::Transient<bool> _initiated;
};

} // namespace qv
