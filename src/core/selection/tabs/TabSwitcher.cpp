/*
 * Opens and closes one page of a group. A click goes to the group, which closes the other tabs and
 * comes back through `SetIsOpen`; `Show` or `Hide` then switches the objects and tells the
 * targets.
 */
#include "core/selection/tabs/TabSwitcher.h"

#include "core/selection/tabs/TabGroup.h"
#include "platform/scene/Description.h"

namespace qv {

using namespace platform;

namespace {

void SetActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (GameObject* object : objects)
        if (object)
            object->SetActive(active);
}

} // namespace

void TabSwitcher::Init() {
    if (*_initiated || !TabGroup)
        return;
    _initiated = true;
    TabGroup->RegisterTab(*this);
    SetInitState(_isOpen);
}

void TabSwitcher::OnClickShow() {
    if (TabGroup)
        TabGroup->SwitchToTab(*this);
}

void TabSwitcher::SetIsOpen(bool open) {
    open ? Show(false) : Hide(false);
    // Stored last: `Show` and `Hide` return early when `_isOpen` already has the new value, so
    // storing it first would make both do nothing.
    _isOpen = open;
}

void TabSwitcher::Show(bool init) {
    // Before the early return, so that a click on the open tab still raises it.
    if (FixSiblingForActiveTab)
        GetGameObject().SetAsLastSibling();
    if (!init && _isOpen)
        return;
    SwitchContent(true);
    TellTargets(&Tab::TabOpened);
    if (!init)
        GetGameObject().SendMessage("TabOpened");
    SetActive({ButtonShow}, false);
}

void TabSwitcher::Hide(bool init) {
    if (!init && !_isOpen)
        return;
    SwitchContent(false);
    if (!init) {
        TellTargets(&Tab::TabClosed);
        GetGameObject().SendMessage("TabClosed");
    }
    SetActive({ButtonShow}, true);
}

std::string TabSwitcher::Describe() const {
    return Description().Flag("open", _isOpen);
}

void TabSwitcher::SwitchContent(bool open) {
    SetActive(Content, open);
    SetActive(HiddenContent, !open);
}

void TabSwitcher::TellTargets(void (Tab::*hook)()) {
    for (Tab* target : EventTarget)
        if (target)
            (target->*hook)();
}

} // namespace qv
