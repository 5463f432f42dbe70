#pragma once

#include "gameend/chat/ChatItemsGrid.h"
#include "gameend/chat/ChatPanelAnimations.h"
#include "gameend/chat/DlcPackTabs.h"
#include "table/services/TableChatPanel.h"

namespace qv {

// What the smile and gift pickers share: tabs over a grid of pictures from the downloaded packs. A picker opens
// once the catalogue and the packs of its kind are there.
class ChatItemsPicker : public TableChatPanel {
public:
    static constexpr float RetryDelay = 5;
    static constexpr float MaximizeDelay = 0.75f;

    platform::Ref<platform::GameObject> OpenButtonContainer;
    platform::Ref<qv::DlcPackTabs> DlcPackTabs;
    platform::Ref<ChatItemsScroller> Scroller;
    platform::Ref<ChatPanelAnimations> ChatAnim;
    platform::Ref<TablePacks> Packs;

    void Init(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList) override;
    void UpdateUserList(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList) override;
    void UpdateOpenButton();
    void TryGetProducts();
    void Show() override;
    void Hide() override;
    void HideImmediately() override;
    // Both drop a restore that is waiting, and nothing else.
    void Minimize() override;
    void Maximize() override;
    void GoMaximize();
    void TabChanged(const ChatTag* tag);
    virtual void SendChatMessageClick(const ChatRowCellData& record) = 0;
    void SendChatMessageClick();
    bool CoversTable() const override { return ChatAnim && ChatAnim->IsOpen() && !ChatAnim->IsMinimized(); }

    bool IsInitiated() const { return *_initiated; }

protected:
    virtual ChatPackKind Kind() const = 0;
    virtual bool Accepts() const = 0; // Of the stored profile.
    virtual void OnInit(int /*position*/, const std::vector<std::shared_ptr<UserItem>>& /*players*/) {}
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OpenAndRefill();

    platform::Transient<bool> _initiated, _tryInitiate;
};

} // namespace qv
