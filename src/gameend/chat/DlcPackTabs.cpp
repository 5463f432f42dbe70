/*
 * Turns a list of tags into a strip of cloned tabs and keeps track of the selected one. A tab's
 * index is its tag's place in the filtered and sorted list, with -1 for the recent items. Clicks
 * come back through SelectTab, which repaints the tabs, reports the tag and hides the content
 * briefly. Init selects without reporting, so the owner's callback first runs on a later SelectTab
 * or SelectLastTab.
 */
#include "gameend/chat/DlcPackTabs.h"

#include "gameend/chat/ChatServices.h"

#include <algorithm>

namespace qv {

using namespace platform;

void DlcPackTabs::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // Invoke and CancelInvoke find the method by this string, so it must match the name used in
    // SelectTab.
    methods.Add("ShowTabContent", &DlcPackTabs::ShowTabContent);
}

DlcPackTab& DlcPackTabs::AddTab() {
    GameObject& copy = TabTemplate->GetGameObject().Clone(TabsRoot ? &TabsRoot->GetGameObject() : nullptr);
    copy.SetActive(true);
    copy.GetTransform().SetLocalScale({1, 1, 1});
    DlcPackTab& tab = *copy.GetComponent<DlcPackTab>();
    // Must be set before the tab's Init, which looks up the icon there.
    tab.Packs = Packs;
    _tabs->push_back(&tab);
    return tab;
}

void DlcPackTabs::Init(const std::vector<ChatTag>& list, Changed tabChanged) {
    _tabChanged = std::move(tabChanged);
    _list->clear();
    std::copy_if(list.begin(), list.end(), std::back_inserter(*_list), [](const ChatTag& tag) { return !tag.Hidden; });
    std::sort(_list->begin(), _list->end(), [](const ChatTag& a, const ChatTag& b) { return a.Priority < b.Priority; });
    _tabs->clear();
    _tagType = "none";
    // The last tag in priority order decides the type, which picks the recent items to ask for.
    // Without visible tags it stays "none".
    for (const ChatTag& tag : *_list)
        _tagType = tag.Type;
    if (!TabTemplate)
        return;
    // Holds a Ref instead of a bare pointer, so a click that comes after the strip is gone does
    // nothing.
    const auto select = [self = Ref<DlcPackTabs>(this)](int index) {
        if (self)
            self->SelectTab(index);
    };
    DlcPackTab& last = AddTab();
    last.InitLastSelected(-1, select);
    last.GetGameObject().SetActive(!chat::RecentOf(_tagType).empty());
    for (int i = 0; i < static_cast<int>(_list->size()); ++i)
        AddTab().Init((*_list)[i], i, select);
    // Index 0 is the first tag, although its tab stands second in the strip. Without tags no tab
    // matches and none is marked.
    SelectTab(0, false);
}

void DlcPackTabs::SelectTab(int index, bool invoke) {
    _selectedTabIndex = index;
    for (const Ref<DlcPackTab>& tab : *_tabs)
        if (tab)
            tab->SetSelected(tab->Index() == index);
    if (!invoke)
        return;
    if (*_tabChanged)
        (*_tabChanged)(index < 0 ? nullptr : SelectedChatTag() ? SelectedChatTag() : &_noTag);
    if (TabContentGroup)
        TabContentGroup->SetAlpha(0);
    // Drops the reveal still waiting from an earlier selection. Otherwise a quick second click
    // would show the content before its own 0.1 seconds are over.
    CancelInvoke("ShowTabContent");
    Invoke("ShowTabContent", ContentDelay);
}

void DlcPackTabs::UpdateFirstTab() {
    // Init adds the recent-items tab first, so it is the front one.
    if (!_tabs->empty() && _tabs->front())
        _tabs->front()->GetGameObject().SetActive(!chat::RecentOf(_tagType).empty());
}

void DlcPackTabs::ShowTabContent() {
    if (TabContentGroup)
        TabContentGroup->SetAlpha(1);
}

const ChatTag* DlcPackTabs::SelectedChatTag() const {
    if (_selectedTabIndex < 0 || _selectedTabIndex >= static_cast<int>(_list->size()))
        return nullptr;
    // Points into the list, so it holds until the next Init refills it.
    return &(*_list)[_selectedTabIndex];
}

} // namespace qv
