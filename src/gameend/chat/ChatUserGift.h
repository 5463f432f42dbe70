#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/records/catalogue/ProductDescription.h"
#include "gameend/chat/ChatDestinations.h"
#include "gameend/chat/ChatPanelAnimations.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "table/services/TableGiftDialog.h"
#include "table/services/TablePacks.h"

#include <cstdint>
#include <optional>

namespace qv {

// The dialog that sends a virtual gift chosen in the gift picker to another player at the table.
class ChatUserGift : public TableGiftDialog {
public:
    static constexpr float IconScale = 0.1916f;
    // A total above it shows as it.
    static constexpr std::int64_t MaxPrice = 999'999'999'999;

    platform::Ref<ChatGiftsAnimations> ChatAnimations;
    platform::Ref<platform::Image> CurrencyIcon;
    platform::Ref<SpriteNormalizer> Normalizer;
    platform::Ref<platform::Text> CountLabel;
    platform::Ref<platform::Slider> CountSlider;
    platform::Ref<platform::Text> PriceLabel;
    platform::Ref<platform::Text> GiftNameLabel;
    platform::Ref<platform::Text> DurationLabel;
    platform::Ref<platform::Toggle> PrivateToggle;
    platform::Ref<platform::Toggle> AnonToggle;
    platform::Ref<ChatDestinations> Destinations;
    platform::Ref<platform::Text> ChipsValue; // May be absent.
    platform::Ref<TablePacks> Packs;

    void Init(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList);
    void UpdateUserList(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList);
    void SetReceiver(int position);
    // A hidden or deleted gift, one whose pack is missing, and one without a picture open nothing.
    void Show(const ProductDescription& productDescription);
    void CountValueChanged(float value);
    // Nothing goes to all players (0): a gift needs a seat.
    void Send();
    void Hide();
    void HideImmediately() override;
    void Minimize() override;
    void Maximize() override;
    bool CoversTable() const override {
        return ChatAnimations && ChatAnimations->IsOpen() && !ChatAnimations->IsMinimized();
    }

    // The slider's value, rounded half to even.
    int Count() const;
    static std::int64_t TotalPrice(int priceChips, int count);
    const std::optional<ProductDescription>& Product() const { return *_productDescription; }

private:
    void ShowPrice(int count);

    platform::Transient<std::optional<ProductDescription>> _productDescription;
};

} // namespace qv
