#pragma once

#include "gameend/chat/DlcPackTab.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The tab strip of a chat picker: the recent items first, then one tab per visible tag, by priority. Built once.
class DlcPackTabs : public platform::Component {
public:
    static constexpr float ContentDelay = 0.1f;

    // Null for the recent items; a tag without a codename where the strip has no tag at the index, which lists
    // nothing.
    using Changed = std::function<void(const ChatTag* tag)>;

    platform::Ref<DlcPackTab> TabTemplate;
    platform::Ref<platform::RectTransform> TabsRoot;
    platform::Ref<platform::CanvasGroup> TabContentGroup;
    platform::Ref<TablePacks> Packs;

    void Init(const std::vector<ChatTag>& list, Changed tabChanged);
    // With `invoke` it also reports the tab's tag, and blanks the content for a moment.
    void SelectTab(int index, bool invoke);
    void SelectTab(int index) { SelectTab(index, true); }
    void SelectLastTab() { SelectTab(_selectedTabIndex, true); }
    // The recent-items tab shows exactly when there are recent items.
    void UpdateFirstTab();
    void ShowTabContent();
    // None for the recent items, or a selection outside the tags.
    const ChatTag* SelectedChatTag() const;

    int SelectedTabIndex() const { return _selectedTabIndex; }
    const std::string& TagType() const { return _tagType; }
    const std::vector<platform::Ref<DlcPackTab>>& Tabs() const { return *_tabs; }
    const std::vector<ChatTag>& List() const { return *_list; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    DlcPackTab& AddTab();

    int _selectedTabIndex = -1;
    platform::Transient<std::vector<ChatTag>> _list;
    platform::Transient<std::vector<platform::Ref<DlcPackTab>>> _tabs;
    platform::Transient<Changed> _tabChanged;
    ChatTag _noTag;
    std::string _tagType = "none";
};

} // namespace qv
