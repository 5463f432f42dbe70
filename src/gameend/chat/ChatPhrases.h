#pragma once

#include "core/feedback/ButtonCooldown.h"
#include "gameend/chat/ChatDestinations.h"
#include "gameend/chat/ChatPanelAnimations.h"
#include "gameend/chat/ChatPhrasesList.h"
#include "gameend/chat/DlcPackTabs.h"
#include "table/services/TableChatPanel.h"

namespace qv {

// The quick-phrase picker of an online table: tabs, phrases and receivers. It opens once the catalogue is there.
class ChatPhrases : public TableChatPanel {
public:
    static constexpr float RetryDelay = 5;
    static constexpr float MaximizeDelay = 0.75f;

    platform::Ref<platform::GameObject> OpenButtonContainer;
    platform::Ref<qv::ButtonCooldown> ButtonCooldown;
    platform::Ref<qv::DlcPackTabs> DlcPackTabs;
    platform::Ref<ChatPhrasesList> PhrasesList;
    platform::Ref<ChatDestinations> Destinations;
    platform::Ref<ChatPhrasesAnimations> ChatAnim;

    void Init(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList) override;
    void UpdateUserList(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList) override;
    void UpdateOpenButton();
    void TryGetProducts();
    void Show() override;
    // A user id that no player at the table has presets nobody.
    void Show(const std::string& userId) override;
    void Hide() override;
    void HideImmediately() override;
    // Both drop a restore that is waiting, and nothing else.
    void Minimize() override;
    void Maximize() override;
    void GoMaximize();
    void TabChanged(const ChatTag* tag);
    void SendChatMessageClick();
    std::string GetNameText(const std::string& codename) const override;
    bool CoversTable() const override { return ChatAnim && ChatAnim->IsOpen() && !ChatAnim->IsMinimized(); }

    bool IsInitiated() const { return *_initiated; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    platform::Transient<bool> _initiated, _tryInitiate;
};

} // namespace qv
