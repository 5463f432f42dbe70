#pragma once

#include "platform/ui/controls/Button.h"
#include "social/gifts/UserVirtualGiftCells.h"

namespace qv {

// The detail popup of a received gift: picture, name, count, dates, flags and the sender, who can be opened; the
// receiver and the sender may delete it.
class UserVirtualGiftView : public platform::Component {
public:
    static constexpr float FillDelay = 0.01f;

    // Opens the detail popup on a gift, grown from `source` when there is one; `deleted` hears a deletion.
    static void Open(const UserVirtualGiftRowCellData& data, platform::Ref<platform::RectTransform> source,
                     std::function<void(const UserVirtualGiftArgs&)> deleted);

    platform::Ref<SpriteNormalizer> Normalizer;
    platform::Ref<platform::Text> CountLabel;
    platform::Ref<platform::Text> NameLabel;
    platform::Ref<platform::GameObject> SenderNameGO;
    platform::Ref<platform::Text> SenderNameLabel;
    platform::Ref<platform::Text> DateLabel;
    platform::Ref<platform::GameObject> PrivateLabel;
    platform::Ref<platform::GameObject> AnonLabel;
    platform::Ref<platform::GameObject> DeleteButton;
    platform::SpritePtr Placeholder;

    void Show(const PopupArgsPtr& args);
    void Hide() {}
    void UpdateContent();
    void Delete();
    void ShowSenderProfile();

    // "dd.MM.yyyy" in UTC.
    static std::string DateText(platform::DateTime time);
    // A sender id that names no one: "0", empty or white space only.
    static bool IsNoSender(const std::string& senderId);

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    std::shared_ptr<const UserVirtualGiftArgs> _args;
    bool _isBusy = false;
};

} // namespace qv
