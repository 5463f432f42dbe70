/*
 * Lets the user pick a gift for someone else and buy it. The popup's arguments name the receiver
 * and the rectangle it opens from, and the popup view ties together the tabs, the grid and the
 * purchase panel. The grid hands a clicked gift on through the callback given to Init, and the
 * purchase panel is shown with a receiver id and one gift. The grid keeps its cells in a shared
 * vector beside a selected index, while the panel keeps its own copy of the gift and a busy flag.
 */
#pragma once

#include "core/popups/PopupArgs.h"
#include "gameend/chat/ChatItemsGrid.h"
#include "gameend/chat/DlcPackTabs.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/Image.h"

#include <optional>

namespace qv {

// Both values are taken by value and moved in, so the arguments own their receiver id and do not
// depend on the caller's string.
struct PickUserVirtualGiftArgs : PopupArgs {
    PickUserVirtualGiftArgs(std::string receiverId, platform::Ref<platform::RectTransform> sourceRect)
        : ReceiverId(std::move(receiverId)), SourceRect(std::move(sourceRect)) {}

    std::string ReceiverId;
    platform::Ref<platform::RectTransform> SourceRect;
};

// The grid of one gift tab, or of the recently sent gifts, in rows.
class PickUserVirtualGiftScroller : public platform::Component, public platform::ListDataSource {
public:
    using Clicked = std::function<void(const ChatGiftRowCellData&, platform::Ref<platform::RectTransform>)>;

    float CellViewSize = 128;
    int NumberOfCellsPerRow = 8;
    platform::Ref<platform::VirtualList> Scroller;
    platform::Ref<ChatGiftCellView> CellTemplate;

    // Until this runs the callback is an empty std::function, and calling an empty one throws
    // std::bad_function_call.
    void Init(Clicked callback) { _callback = std::move(callback); }
    // None for the recent gifts.
    void UpdateList(const ChatTag* tag);
    const ChatGiftRowCellData* SelectedData() const;

    const std::vector<ChatGiftRowCellData>& Cells() const { return *_data; }
    int Rows() const;

    // The list counts in rows, not gifts: what it calls a cell is a whole row, and CellViewSize is
    // the size of that row.
    int GetNumberOfCells(platform::VirtualList&) override { return Rows(); }
    float GetCellViewSize(platform::VirtualList&, int) override { return CellViewSize; }
    platform::CellView& GetCellView(platform::VirtualList& list, int dataIndex, int cellIndex) override;

protected:
    void Start() override;

private:
    void OnCellClicked(const ChatRowCellData& data);

    // Created with the object, so that Cells() can dereference it before the first UpdateList. It
    // must not become null.
    ChatRowCells _data = std::make_shared<std::vector<ChatGiftRowCellData>>();
    // -1 lies outside the indices of the vector, so a new grid starts with nothing selected.
    int _currentSelectedIndex = -1;
    Clicked _callback;
};

// The purchase of one gift for the receiver: count, price, duration, private and anonymous.
class PurchaseUserVirtualGiftView : public platform::Component {
public:
    static constexpr float CloseDelay = 0.01f;
    static constexpr float IconScale = 0.1916f;

    platform::Ref<platform::GameObject> Container;
    platform::Ref<platform::Image> CurrencyIcon;
    platform::Ref<SpriteNormalizer> Normalizer;
    platform::Ref<platform::Text> CountLabel;
    platform::Ref<platform::Slider> CountSlider;
    platform::Ref<platform::Text> PriceLabel;
    platform::Ref<platform::Text> GiftNameLabel;
    platform::Ref<platform::Text> DurationLabel;
    platform::Ref<platform::Toggle> PrivateToggle;
    platform::Ref<platform::Toggle> AnonToggle;

    void Show(const std::string& receiverId, const ProductDescription& gift);
    void Hide();
    // The slider works in floats while a purchase needs a whole count. By the rule of CountOf, 2.5
    // gives 2 and 3.5 gives 4.
    void CountValueChanged(float value);
    void Send();
    void ProcessVirtualProductPurchased(const std::string& codename);
    void ProcessVirtualProductPurchaseFailed(const std::string& codename);
    void HidePopup();

    // The slider's count: its value rounded half to even.
    static int CountOf(float value);
    bool IsBusy() const { return _isBusy; }
    // Empty until a gift has been stored, so callers must test it before they dereference it.
    const std::optional<ProductDescription>& Gift() const { return _productDescription; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _receiverId;
    std::optional<ProductDescription> _productDescription;
    bool _isBusy = false;
};

// The popup that picks a gift for another user and buys it.
class PickUserVirtualGiftView : public platform::Component {
public:
    platform::Ref<platform::GameObject> MainContainer;
    // The member has the same name as its type, which is why the type needs the qv:: prefix here.
    platform::Ref<qv::PickUserVirtualGiftScroller> PickUserVirtualGiftScroller;
    platform::Ref<PurchaseUserVirtualGiftView> PurchaseUserVirtualGift;
    platform::Ref<qv::DlcPackTabs> DlcPackTabs;

    void Show(const PopupArgsPtr& args);
    void Hide() {}
    void TabChanged(const ChatTag* tag);
    void OnClick(const ChatGiftRowCellData& data, platform::Ref<platform::RectTransform> rect);
    void Back();

    const std::string& ReceiverId() const;

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    bool Init();

    // Shared ownership keeps the receiver id alive for as long as the view holds the arguments.
    std::shared_ptr<const PickUserVirtualGiftArgs> _args;
    bool _initiated = false;
};

} // namespace qv
